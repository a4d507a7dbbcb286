/*
 * Reports what the running canvases show: the texts in view, those that overflow, and a point at
 * which a named object can be pressed. The text queries share ShownTexts, which walks the canvases
 * from back to front. AimAt gathers candidates by words and by path, then tests them against what
 * PointerRouter finds under the pointer. No results are kept between calls.
 */
#include "engine/canvas/CanvasProbe.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Stricter than the brush's limit: a text at alpha 0.05 is still painted but doesn't count as
// shown.
constexpr float kFaintestAlpha = 0.1f;

struct ShownText {
    const Text* Source;
    std::string Words;
    Footprint Place;
};

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> texts;
    for (const Handle<Canvas>& canvas : Canvas::InOrder()) {
        canvas->Visit(ScreenPixels(), [&](const ShownGraphic& p_graphic) {
            const auto* text = dynamic_cast<const Text*>(p_graphic.Source);
            const Vec2 middle = p_graphic.Place.ScreenArea().Center();
            // The middle decides: a text half scrolled out of a mask counts as long as its centre
            // is still inside the clip.
            if (text != nullptr && !text->GetText().empty() && p_graphic.Alpha * text->GetColor().a > kFaintestAlpha &&
                p_graphic.Clip.Contains(middle) && p_graphic.Place.ToLocal(middle)) {
                // Line breaks become spaces, so a caption that wraps can still be found as one
                // phrase.
                texts.push_back({text, ReplaceAll(text->ShownText(), "\n", " "), p_graphic.Place});
            }
        });
    }
    return texts;
}

CanvasProbe::Aim AimAtObject(Object& p_object) {
    const Vec2 point = Footprint::Of(p_object).ScreenArea().Center();
    const Vec2 screen = ScreenPixels();
    if (!Rect{0.0f, 0.0f, screen.x, screen.y}.Contains(point)) {
        return {std::nullopt, fmt::format("{} is off the screen", p_object.Path())};
    }
    const Handle<Object> hit = PointerRouter::HitAt(point);
    const Handle<Object> target = PointerRouter::PressTargetOf(hit);
    if (!hit) {
        return {std::nullopt, fmt::format("nothing takes a pointer at {}", p_object.Path())};
    }
    // A caption over a control that fills the screen ("touch to start") counts as that control's.
    const bool isOwnControl = target && (p_object.IsInside(*target) || target->IsInside(p_object));
    // An object with no press target of its own, such as a plain label, may be aimed at through
    // whatever control takes the pointer there.
    const bool isCaption = target && !PointerRouter::PressTargetOf(p_object);
    if (isOwnControl || isCaption || hit->IsInside(p_object)) {
        return {point, {}};
    }
    return {std::nullopt, fmt::format("{} is covered by {}", p_object.Path(), hit->Path())};
}

}  // namespace

std::vector<std::string> CanvasProbe::VisibleTexts() {
    std::vector<std::string> words;
    for (ShownText& text : ShownTexts()) {
        words.push_back(std::move(text.Words));
    }
    return words;
}

bool CanvasProbe::ShowsText(std::string_view p_text) {
    // Part of a text is enough here, whereas AimAt wants the whole of it; both ignore case.
    const std::string wanted = ToUpper(p_text);
    return std::ranges::any_of(ShownTexts(),
                               [&](const ShownText& p_shown) { return Contains(ToUpper(p_shown.Words), wanted); });
}

std::vector<std::string> CanvasProbe::OverflowingTexts() {
    std::vector<std::string> found;
    for (const ShownText& text : ShownTexts()) {
        if (text.Source->LayOut(text.Place.Size).Overflows) {
            found.push_back(fmt::format("{}: {}", text.Source->GetObject().Path(), text.Words));
        }
    }
    return found;
}

Handle<Object> CanvasProbe::HitAt(Vec2 p_point) {
    return PointerRouter::HitAt(p_point);
}

CanvasProbe::Aim CanvasProbe::AimAt(std::string_view p_textOrPath) {
    std::vector<Handle<Object>> candidates;
    for (const ShownText& text : ShownTexts()) {
        if (EqualsIgnoringCase(text.Words, p_textOrPath)) {
            // Inserting at the front reverses the drawing order, so the text drawn last, on top of
            // the others, is tried first. The stable partition below keeps that order within each
            // half.
            candidates.insert(candidates.begin(), text.Source->GetObject());
        }
    }
    // A button goes before a heading that reads the same.
    std::ranges::stable_partition(candidates, [](const Handle<Object>& p_object) {
        return static_cast<bool>(PointerRouter::PressTargetOf(p_object));
    });
    if (const Handle<Object> object = FindObject(p_textOrPath)) {
        // The path goes last, so an object called "Start" is tried only after the visible texts
        // that read "Start" have failed.
        candidates.push_back(object);
    }

    Aim first{std::nullopt, fmt::format("no visible text or active object is called \"{}\"", p_textOrPath)};
    for (const Handle<Object>& candidate : candidates) {
        const Aim aim = AimAtObject(*candidate);
        if (aim.Point) {
            return aim;
        }
        // When no candidate can be pressed, the reason given is that of the first, the likeliest
        // match, rather than that of the last one tried.
        first = candidate == candidates.front() ? aim : first;
    }
    return first;
}

}  // namespace engine
