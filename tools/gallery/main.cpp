/*
 * Photographs each subject in turn and pastes the pictures into one PNG, row by row. MakeSheet
 * starts a headless application with a single camera and expands kits into their meshes; then, for
 * each subject, it stages the object, frames it, runs some steps, captures a cell and destroys the
 * object. One camera and one scene serve all the pictures, so a subject must be gone before the
 * next is staged. The triangle counts go to standard output as the sheet fills.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "drive/TemporaryFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/recipes/MeshKit.h"

namespace velmora::gallery {
namespace {

using engine::Object;
using engine::Vec3;

constexpr std::string_view kTemplatePrefix = "template:";
// Used both for the camera and for its distance in Frame; the two must agree or subjects no longer
// fit their cells.
constexpr float kFieldOfView = 30.0f;
// Keeps the camera back from tiny subjects and from those without an opaque mesh: at radius 1 it
// stands about 3.7 units away.
constexpr float kSmallestRadius = 1.0f;
constexpr int kStepsBeforeShot = 14;  // enough for particles to show

struct GalleryOptions {
    std::string Output;
    std::vector<std::string> Subjects;
    float Yaw = 30.0f;
    float Pitch = 12.0f;
    int CellPixels = 320;
    int Columns = 5;
    bool IsNight = false;
};

/// Replaces each kit by its meshes.
std::vector<std::string> Expand(const std::vector<std::string>& p_subjects) {
    std::vector<std::string> expanded;
    for (const std::string& subject : p_subjects) {
        // A name that doesn't load as a kit is kept as it is, to be loaded as a mesh or template
        // later.
        if (const auto kit = engine::Assets::TryLoad<engine::MeshKit>(subject)) {
            for (const std::string& recipe : kit->RecipeNames()) {
                expanded.push_back(subject + "/" + recipe);
            }
        } else {
            expanded.push_back(subject);
        }
    }
    return expanded;
}

// The caller owns the staged object's lifetime and has to destroy it.
Object& Stage(const std::string& p_subject) {
    if (p_subject.starts_with(kTemplatePrefix)) {
        return *engine::Instantiate(*engine::Assets::LoadTemplate(p_subject.substr(kTemplatePrefix.size())));
    }
    Object& object = Object::Create(p_subject);
    object.Add<engine::MeshRenderer>().SetMesh(engine::Mesh::Load(p_subject));
    return object;
}

void Frame(Object& p_camera, const Object& p_subject, const GalleryOptions& p_options) {
    engine::MeshBounds bounds;
    for (const auto& renderer : p_subject.GetAllInChildren<engine::MeshRenderer>()) {
        // Transparent parts such as glows don't count towards the size, so they can't shrink the
        // solid subject in its picture.
        if (!renderer->GetMesh() || renderer->SharedMaterial()->Blending != engine::Blend::Opaque) {
            continue;
        }
        for (const Vec3& corner : {renderer->GetMesh()->Bounds().Min, renderer->GetMesh()->Bounds().Max}) {
            const Vec3 placed = renderer->GetObject().ToWorld(corner);
            bounds = {glm::min(bounds.Min, placed), glm::max(bounds.Max, placed)};
        }
    }
    // Half the diagonal, so the subject fits from any yaw and pitch: a box of 2 by 4 by 4 has a
    // diagonal of 6 and a radius of 3, which puts the camera about 11.2 units away.
    const float radius = std::max(glm::length(bounds.Size()) / 2.0f, kSmallestRadius);
    const float distance = radius / std::tan(kFieldOfView / 2.0f * engine::kDegreesToRadians);
    p_camera.SetLocalEuler({p_options.Pitch, p_options.Yaw, 0.0f});
    // Forward follows from the rotation, so the angles have to be set first.
    p_camera.SetLocalPosition(bounds.Center() - p_camera.Forward() * distance);
}

void MakeSheet(const GalleryOptions& p_options) {
    RegisterEverything();
    // Outlives the application declared below it, so the folder is removed after the game has let
    // go of it.
    const drive::TemporaryFolder data;
    engine::Application application({.dataFolder = data.Path(), .headless = true}, ContentRoots());
    engine::Display display("Gallery");

    engine::Camera& camera = Object::Create("camera").Add<engine::Camera>();
    camera.FieldOfView = kFieldOfView;
    camera.Background = {0.62f, 0.74f, 0.84f};
    if (p_options.IsNight) {
        camera.Background = {0.1f, 0.11f, 0.24f};
        // Replaces the settings as a whole: fields not named here return to their defaults.
        engine::RenderSettings::Current() = {
            .AmbientLight = {0.3f, 0.32f, 0.5f}, .SunColor = {0.1f, 0.1f, 0.2f}, .NightGlow = 1.0f};
    }

    const std::vector<std::string> subjects = Expand(p_options.Subjects);
    const int count = static_cast<int>(subjects.size());
    // Fewer subjects than columns make a narrower sheet rather than empty cells.
    const int columns = std::min(p_options.Columns, count);
    const int cell = p_options.CellPixels;
    // The rows are rounded up: 7 subjects in 5 columns need (7 + 4) / 5 = 2 rows, so cells of 320
    // give 1600 by 640 pixels.
    engine::Pixels sheet = engine::Pixels::Blank(columns * cell, (count + columns - 1) / columns * cell);
    for (int index = 0; index < count; ++index) {
        Object& subject = Stage(subjects[index]);
        // Done before the steps, so the framing follows the pose at the start and not where an
        // animation leads.
        Frame(camera.GetObject(), subject, p_options);
        for (int step = 0; step < kStepsBeforeShot; ++step) {
            application.Step();
        }
        // In 5 columns, subject 6 lands in column 1 of row 1, at pixel (320, 320).
        sheet.Paste(display.GetRenderer().Capture(cell, cell), index % columns * cell, index / columns * cell);
        // Read after the capture, so the count belongs to this picture.
        fmt::print("{} {}\n", subjects[index], display.GetRenderer().Triangles());
        engine::DestroyNow(subject);
    }
    sheet.SavePng(p_options.Output);
}

}  // namespace
}  // namespace velmora::gallery

int main(int p_count, char** p_arguments) {
    velmora::gallery::GalleryOptions options;
    CLI::App parser("Draws meshes and templates into a contact sheet, and prints the triangles of each.");
    parser.add_option("OUTPUT", options.Output, "The PNG file to write")->required();
    parser.add_option("SUBJECTS", options.Subjects, "KIT, KIT/MESH or template:NAME")->required();
    parser.add_option("--yaw", options.Yaw, "Degrees; 0 looks along +z, as the driver does");
    parser.add_option("--pitch", options.Pitch, "Degrees down");
    // The lower limits also keep MakeSheet from dividing by zero columns or making empty cells.
    parser.add_option("--cell", options.CellPixels, "The side of each picture")->check(CLI::Range(16, 2048));
    parser.add_option("--columns", options.Columns)->check(CLI::Range(1, 32));
    parser.add_flag("--night", options.IsNight);
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(parser, p_count, p_arguments);
    try {
        velmora::gallery::MakeSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-gallery: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
