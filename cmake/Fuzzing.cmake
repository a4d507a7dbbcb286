# The fuzzer is guided by the branches that the readers take. It gets copies of them that report those, which the linker
# takes before the libraries' own, so no other program pays for it.
if(VELMORA_SANITIZERS MATCHES "address")
    file(GLOB readers CONFIGURE_DEPENDS
         src/engine/assets/Node.cpp src/engine/base/Strings.cpp src/engine/platform/Preferences.cpp
         src/framework/serialization/*.cpp src/progression/localization/CSVReader.cpp src/progression/storage/*Json.cpp
         src/road/tracks/Track[FLS]*.cpp src/services/leaderboard/ReturnWS.cpp src/services/popups/Promotions.cpp
         src/services/web/ServerJson.cpp)
    add_library(watched_readers OBJECT ${readers})
    target_compile_options(watched_readers PRIVATE -fsanitize-coverage=trace-pc)
    target_link_libraries(watched_readers PRIVATE game engine_libraries)
    target_link_libraries(velmora-soak PRIVATE watched_readers)
    target_compile_definitions(velmora-soak PRIVATE VELMORA_GUIDED_FUZZING)
endif()
