# Makes the game's sound files from content/music and content/sounds; docs/sound.md describes the sources.
find_file(VELMORA_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(VELMORA_SOUND_CACHE "$ENV{HOME}/.cache/velmora-sound" CACHE PATH "Rendered sound, shared between build folders")
execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${VELMORA_SOUND_CACHE}" RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
    set(VELMORA_SOUND_CACHE "${PROJECT_BINARY_DIR}/sound_cache")
endif()

# It links nothing of the game, so a change to the game never renders the music again.
file(GLOB sound_tool_sources CONFIGURE_DEPENDS tools/sound/*.cpp tools/sound/*.h)
add_executable(velmora-sound ${sound_tool_sources})
target_link_libraries(velmora-sound PRIVATE fmt sndfile yaml-cpp)

file(GLOB sound_sources CONFIGURE_DEPENDS content/music/*.abc content/sounds/*.recipes)
file(GLOB score_includes CONFIGURE_DEPENDS content/music/*.abh)
set(sound_inputs ${score_includes} ${sound_tool_sources})
set(sound_script "${CMAKE_CURRENT_LIST_DIR}/MakeSound.cmake")
foreach(source IN LISTS sound_sources)
    cmake_path(GET source FILENAME name)
    set(stamp "${PROJECT_BINARY_DIR}/sound_stamps/${name}")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DTOOL=$<TARGET_FILE:velmora-sound>" "-DSOUND_FONT=${VELMORA_SOUND_FONT}"
                "-DSOURCE=${source}" "-DINPUTS=${sound_inputs}" "-DCACHE_FOLDER=${VELMORA_SOUND_CACHE}"
                "-DOUTPUT_FOLDER=${PROJECT_BINARY_DIR}/content/audio" -P "${sound_script}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS velmora-sound "${source}" "${sound_script}" ${sound_inputs}
        COMMENT "Making sound from ${name}"
        VERBATIM)
    list(APPEND sound_stamps "${stamp}")
endforeach()
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/sound_stamps")
add_custom_target(sound ALL DEPENDS ${sound_stamps})

# Whatever runs the game needs its sound; the libraries need not wait for it.
foreach(program IN ITEMS velmora velmora-drive velmora-check velmora-bench velmora-soak)
    if(TARGET ${program})
        add_dependencies(${program} sound)
    endif()
endforeach()
