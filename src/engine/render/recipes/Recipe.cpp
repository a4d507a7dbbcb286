/*
 * Reads the parts and colours of recipes from YAML nodes. A part's solid becomes a function of the
 * detail: its numbers are read and checked at once and captured by value, so the shape can be made
 * later and several times without the nodes. Placement becomes a list of matrices, one for each
 * copy, with mirror images appended in whole blocks. Colours stay unresolved, as slot names with
 * factors, until a palette and a copy's index are given to them.
 */
#include "engine/render/recipes/Recipe.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Values.h"

namespace engine {
namespace {

using shapes::Role;
using SolidMaker = std::function<shapes::Solid(MeshDetail)>;

// Bounds one `repeat` or `scatter` before mirroring; `mirror: xz` can still make 4000 of 1000.
constexpr int kMostCopies = 1000;
constexpr int kMostSides = 96;
const Quat kUnturned(1.0f, 0.0f, 0.0f, 0.0f);

// The fallback's type decides how the node is read, and it stands in only for a missing node.
template <class Value>
Value ReadOr(const Node& p_node, Value p_fallback) {
    return p_node ? ReadAs<Value>(p_node) : p_fallback;
}

template <class Item>
std::vector<Item> ReadAtLeast(const Node& p_node, std::size_t p_count) {
    if (p_node.Items().size() < p_count) {
        p_node.Fail(fmt::format("expected a list of at least {}", p_count));
    }
    return ReadAs<std::vector<Item>>(p_node);
}

// Both ends are allowed.
int ReadCount(const Node& p_node, int p_least, int p_most) {
    const int count = p_node.AsInt();
    if (count < p_least || count > p_most) {
        p_node.Fail(fmt::format("expected a number from {} to {}", p_least, p_most));
    }
    return count;
}

/// Cuts "<sign>NUMBER" off the end of a colour's text; 1 when it has none.
float TakeFactor(std::string& p_text, char p_sign, const Node& p_source) {
    // Everything after the sign must be one number, so of two factors the last has to be taken
    // first.
    const std::size_t at = p_text.find(p_sign);
    if (at == std::string::npos) {
        return 1.0f;
    }
    const std::optional<float> factor = ParseFloat(p_text.substr(at + 1));
    if (!factor) {
        p_source.Fail("expected a colour such as leaf, leaf*0.8 or \"#336699/0.5\"");
    }
    p_text.erase(at);
    return *factor;
}

// Fewer sides further off, yet never more than asked for. 24 sides become 16, 12 and 8; 8 become
// 6, 6 and 5; 4 stay 4 at every detail.
int SidesAt(int p_sides, MeshDetail p_detail) {
    switch (p_detail) {
        case MeshDetail::High:
            return p_sides;
        case MeshDetail::Med:
            return std::max(p_sides * 2 / 3, std::min(p_sides, 6));
        case MeshDetail::Low:
            return std::max(p_sides / 2, std::min(p_sides, 6));
        case MeshDetail::Far:
            return std::max(p_sides / 3, std::min(p_sides, 5));
    }
    return p_sides;
}

std::vector<shapes::TubePoint> ReadTubePath(const Node& p_node) {
    std::vector<shapes::TubePoint> path;
    for (const Vec4& point : ReadAtLeast<Vec4>(p_node, 2)) {
        // Two equal neighbours would leave the stretch between them without a direction. Only the
        // position is compared, so a different fourth number does not help. The first and last
        // points may coincide.
        if (!path.empty() && path.back().Position == Vec3(point)) {
            p_node.Fail("a tube's neighbouring points must differ");
        }
        path.push_back({Vec3(point), point.w});
    }
    return path;
}

std::vector<std::vector<Vec3>> ReadRings(const Node& p_node) {
    auto rings = ReadAtLeast<std::vector<Vec3>>(p_node, 2);
    // Every ring is measured against the first, so rings of 4, 4 and 5 corners fail, and so does a
    // first ring of 2.
    for (const std::vector<Vec3>& ring : rings) {
        if (ring.size() < 3 || ring.size() != rings.front().size()) {
            p_node.Fail("every ring of a loft needs the same number of corners, three or more");
        }
    }
    return rings;
}

/// Leaves out the sections that a body's outline hardly bends at, for its far form.
std::vector<shapes::Section> WithoutSlightBends(std::vector<shapes::Section> p_sections) {
    constexpr float kSlightestBendMetres = 0.06f;
    // Takes out one section a round and then measures again, because its neighbours now have a new
    // line between them. The two ends are never candidates, so the body keeps its length.
    for (;;) {
        // Index 0 is never a candidate, so it can stand for "none found".
        std::size_t straightest = 0;
        float leastBend = kSlightestBendMetres;
        for (std::size_t index = 1; index + 1 < p_sections.size(); ++index) {
            const shapes::Section& before = p_sections[index - 1];
            const shapes::Section& after = p_sections[index + 1];
            const shapes::Section& at = p_sections[index];
            // How far along the section lies between its neighbours; z rises strictly, so the
            // divisor is not zero. With z at 0, 1 and 4 the share is 0.25: tops of 1.0 and 1.4 at
            // the ends predict 1.1, and a real top of 1.12 bends by only 0.02.
            const float share = (at.Z - before.Z) / (after.Z - before.Z);
            const auto bend = [&](float shapes::Section::*p_value) {
                return std::abs(glm::mix(before.*p_value, after.*p_value, share) - at.*p_value);
            };
            // The worst of the four values decides, so a section that is straight in height but
            // bulges in width stays.
            const float most = std::max({bend(&shapes::Section::HalfWidth), bend(&shapes::Section::Bottom),
                                         bend(&shapes::Section::Top), bend(&shapes::Section::TopHalfWidth)});
            if (most < leastBend) {
                leastBend = most;
                straightest = index;
            }
        }
        if (straightest == 0) {
            return p_sections;
        }
        p_sections.erase(p_sections.begin() + static_cast<std::ptrdiff_t>(straightest));
    }
}

SolidMaker ReadVehicleBody(const Node& p_part, const Node& p_sections, bool p_isCabin) {
    std::vector<shapes::Section> sections;
    for (const auto& row : ReadAtLeast<std::array<float, 5>>(p_sections, 2)) {
        // Equal z is refused as well, since the far form divides by the distance between sections.
        if (!sections.empty() && row[0] <= sections.back().Z) {
            p_sections.Fail("sections must run from tail to nose, with z rising");
        }
        sections.push_back({row[0], row[1], row[2], row[3], row[4]});
    }
    shapes::BodyTrim trim;
    if (const Node& stripe = p_part["stripe"]) {
        // Only the span is used here; ReadLook takes the colour.
        stripe.AllowKeys({"span", "color"});
        trim.Stripe = stripe.Require("span").AsVec2();
    }
    if (const Node& arches = p_part["arches"]) {
        arches.AllowKeys({"at", "radius", "height"});
        ReadValue(arches.Require("at"), trim.Axles);
        trim.ArchRadius = ReadOr(arches["radius"], trim.ArchRadius);
        trim.AxleHeight = ReadOr(arches["height"], trim.AxleHeight);
    }
    // Arches are kept at High alone: the other details start from a fresh trim that carries over
    // just the stripe. Far also drops the slight bends.
    return [=](MeshDetail p_detail) {
        shapes::BodyTrim shown = p_detail == MeshDetail::High ? trim : shapes::BodyTrim{trim.Stripe};
        shown.IsCoarse = p_detail == MeshDetail::Far;
        const std::vector<shapes::Section> outline = shown.IsCoarse ? WithoutSlightBends(sections) : sections;
        return p_isCabin ? shapes::Cabin(outline, shown) : shapes::Hull(outline, shown);
    };
}

/// Null when the key names no solid.
SolidMaker ReadSolid(const Node& p_part, std::string_view p_key) {
    const Node& value = p_part[p_key];
    const int sides = p_part["sides"] ? ReadCount(p_part["sides"], 3, kMostSides) : (p_key == "tube" ? 4 : 8);
    // A roof is a box that closes in one direction, (0, 1), and a cone is a cylinder that closes
    // in both, (0, 0). An explicit `taper` replaces these.
    const Vec2 naturalTaper(p_key == "cone" || p_key == "roof" ? 0.0f : 1.0f, p_key == "cone" ? 0.0f : 1.0f);
    // Only box, roof, cylinder, cone and prism use the slant; the other solids ignore `taper` and
    // `lean`.
    const shapes::Slant slant{ReadOr(p_part["taper"], naturalTaper), ReadOr(p_part["lean"], Vec2(0.0f))};

    if (p_key == "box" || p_key == "roof") {
        // Values are read in the capture list, which runs now, so a bad number fails while the kit
        // loads and not when the mesh is built.
        return [=, size = value.AsVec3()](MeshDetail) { return shapes::Box(size, slant); };
    }
    if (p_key == "cylinder" || p_key == "cone") {
        return [=, size = value.AsVec2()](MeshDetail p_detail) {
            return shapes::Cylinder(size.x, size.y, SidesAt(sides, p_detail), slant);
        };
    }
    if (p_key == "sphere" || p_key == "dome") {
        return [=, radius = value.AsFloat(), isDome = p_key == "dome"](MeshDetail p_detail) {
            return shapes::Sphere(radius, SidesAt(sides, p_detail), isDome);
        };
    }
    if (p_key == "lathe") {
        return [=, profile = ReadAtLeast<Vec2>(value, 2)](MeshDetail p_detail) {
            return shapes::Lathe(profile, SidesAt(sides, p_detail));
        };
    }
    if (p_key == "prism") {
        return [=, footprint = ReadAtLeast<Vec2>(value, 3), height = p_part.Require("height").AsFloat()](MeshDetail) {
            return shapes::Prism(footprint, height, slant);
        };
    }
    if (p_key == "extrude") {
        return [outline = ReadAtLeast<Vec2>(value, 3), depth = ReadOr(p_part["depth"], 0.0f)](MeshDetail) {
            return shapes::Extrusion(outline, depth);
        };
    }
    if (p_key == "panel") {
        return [size = value.AsVec2()](MeshDetail) { return shapes::Panel(size); };
    }
    if (p_key == "disc") {
        return [=, radius = value.AsFloat()](MeshDetail p_detail) {
            return shapes::Disc(radius, SidesAt(sides, p_detail));
        };
    }
    if (p_key == "sheet") {
        return [corners = ReadAtLeast<Vec3>(value, 3)](MeshDetail) { return shapes::Sheet(corners); };
    }
    if (p_key == "tube") {
        return [=, path = ReadTubePath(value)](MeshDetail p_detail) {
            return shapes::Tube(path, SidesAt(sides, p_detail));
        };
    }
    if (p_key == "loft") {
        return [rings = ReadRings(value)](MeshDetail) { return shapes::Loft(rings); };
    }
    if (p_key == "hull" || p_key == "cabin") {
        return ReadVehicleBody(p_part, value, p_key == "cabin");
    }
    // Becomes an empty function, which ReadContent tests for.
    return nullptr;
}

// Tries each key as a solid, a group or a use and counts the hits. A second solid overwrites the
// first, but the count of 2 then fails the part, as does a count of 0.
void ReadContent(const Node& p_node, RecipePart& p_part) {
    int contents = 0;
    for (const Node::Entry& entry : p_node.Entries()) {
        if (SolidMaker maker = ReadSolid(p_node, entry.key)) {
            p_part.MakeSolid = std::move(maker);
        } else if (entry.key == "group") {
            ReadValue(entry.value, p_part.Group);
        } else if (entry.key == "use") {
            p_part.Use = entry.value.AsString();
        } else {
            continue;
        }
        ++contents;
    }
    if (contents != 1) {
        p_node.Fail("a part needs exactly one solid (box, cone, ...), `group` or `use`");
    }
}

void ReadLook(const Node& p_node, RecipePart& p_part) {
    ReadValue(p_node["color"], p_part.Look.Main);
    ReadValue(p_node["glow"], p_part.Look.Glow);
    ReadValue(p_node["gloss"], p_part.Look.Gloss);
    ReadValue(p_node["vary"], p_part.Look.Vary);
    ReadValue(p_node["fade"], p_part.Fade);
    // Read after `gloss`, so `unlit` wins over it. As part of the look it also reaches the parts
    // inside a group, unless they set a gloss of their own.
    if (ReadOr(p_node["unlit"], false)) {
        p_part.Look.Gloss = -1.0f;
    }
    // Roles without a colour get no entry, and their facets take the part's main colour and fade.
    const auto readRole = [&](Role p_role, const Node& p_color) {
        if (p_color) {
            p_part.RoleColors.emplace(p_role, RecipeColor::FromNode(p_color));
        }
    };
    readRole(Role::Top, p_node["top"]);
    readRole(Role::Bottom, p_node["bottom"]);
    readRole(Role::Glass, p_node["glass"]);
    if (const Node& stripe = p_node["stripe"]) {
        readRole(Role::Stripe, stripe.Require("color"));
    }
    if (const Node& windows = p_node["windows"]) {
        windows.AllowKeys({"cell", "fill", "color", "glow", "lit"});
        readRole(Role::Window, windows.Require("color"));
        RecipePart::Windows& panes = p_part.Panes.emplace();
        // The fallbacks are the defaults that the emplaced panes start with.
        panes.Cell = ReadOr(windows["cell"], panes.Cell);
        panes.Fill = ReadOr(windows["fill"], panes.Fill);
        panes.LitShare = ReadOr(windows["lit"], panes.LitShare);
        ReadValue(windows["glow"], panes.Glow);
        // The cell's size decides how many panes a wall gets: at 0.1, a wall 10 wide has 100 side
        // by side. This also refuses zero and negative sizes.
        if (std::min(panes.Cell.x, panes.Cell.y) < 0.1f) {
            windows.Fail("a window's cell must be at least 0.1 each way");
        }
    }
}

Mat4 Move(Vec3 p_by) {
    return ComposeMatrix(p_by, kUnturned, Vec3(1.0f));
}

// Copy 0 stays unstepped, unturned and at full size, and each later one goes one step further.
// With a quarter turn about the upright axis, a radius of 2 and a count of 4, the copies stand in
// a ring, each 2 from the middle.
std::vector<Mat4> ReadRepeat(const Node& p_repeat) {
    p_repeat.AllowKeys({"count", "step", "turn", "radius", "scale"});
    std::vector<Mat4> copies;
    for (int index = 0; index < ReadCount(p_repeat.Require("count"), 1, kMostCopies); ++index) {
        const auto times = static_cast<float>(index);
        // The angles are multiplied before the rotation is made. For turns about a single axis
        // that equals turning again and again; for several axes at once it does not.
        const Quat turn = FromEuler(ReadOr(p_repeat["turn"], Vec3(0.0f)) * times);
        const Vec3 position =
            ReadOr(p_repeat["step"], Vec3(0.0f)) * times + turn * kRight * ReadOr(p_repeat["radius"], 0.0f);
        // The scale compounds: 0.5 gives 1, 0.5, 0.25 and so on.
        copies.push_back(ComposeMatrix(position, turn, Vec3(std::pow(ReadOr(p_repeat["scale"], 1.0f), times))));
    }
    return copies;
}

std::vector<Mat4> ReadScatter(const Node& p_scatter) {
    p_scatter.AllowKeys({"count", "area", "scale", "turn", "seed"});
    // With a fixed seed the layout is the same on each load. Each copy takes its draws in turn, so
    // raising the count leaves the earlier copies where they are.
    Random random(ReadOr(p_scatter["seed"], 1));
    const Vec2 scales = ReadOr(p_scatter["scale"], Vec2(0.8f, 1.2f));
    const float mostTurn = ReadOr(p_scatter["turn"], 180.0f);
    std::vector<Mat4> copies;
    for (int index = 0; index < ReadCount(p_scatter.Require("count"), 1, kMostCopies); ++index) {
        // Braces make the three draws run from left to right. As arguments in parentheses their
        // order would be up to the compiler, and the same seed could give another layout.
        const Vec3 place{random.Value(), random.Value(), random.Value()};
        const Quat turn = AngleAxis(random.Range(-mostTurn, mostTurn), kUp);
        // Taking 0.5 off centres the area on the part's origin: an area of 10, 0, 10 spreads
        // copies up to 5 each way and keeps them level.
        copies.push_back(ComposeMatrix((place - 0.5f) * p_scatter.Require("area").AsVec3(), turn,
                                       Vec3(random.Range(scales.x, scales.y))));
    }
    return copies;
}

void ReadCopies(const Node& p_node, RecipePart& p_part) {
    if (p_node["repeat"] && p_node["scatter"]) {
        p_node.Fail("a part is either repeated or scattered; put it in a group for both");
    }
    // There is always at least one copy, the identity if nothing else, which the recipe walk
    // counts on.
    p_part.Copies = p_node["repeat"]    ? ReadRepeat(p_node["repeat"])
                    : p_node["scatter"] ? ReadScatter(p_node["scatter"])
                                        : std::vector{Mat4(1.0f)};
    const Mat4 own =
        ComposeMatrix(Vec3(0.0f), FromEuler(ReadOr(p_node["rotate"], Vec3(0.0f))), ReadOr(p_node["scale"], Vec3(1.0f)));
    for (Mat4& copy : p_part.Copies) {
        // Applied from right to left: the part's own scale and rotation, then its place in the
        // pattern, then `at`. So `rotate` turns each copy on the spot and leaves the row itself
        // where it was.
        copy = Move(ReadOr(p_node["at"], Vec3(0.0f))) * copy * own;
    }
    for (const char axis : ReadOr(p_node["mirror"], std::string())) {
        if (axis != 'x' && axis != 'z') {
            p_node["mirror"].Fail("expected x, z or xz");
        }
        // Mirrors across the parent's middle, after `at`: a part at x = 2 gets a twin at x = -2.
        const Mat4 mirror = ComposeMatrix(Vec3(0.0f), kUnturned, axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1));
        // Goes through a copy of the list, since adding to a vector while looping over it would
        // invalidate the loop. The images follow as a whole block in the same order, so copy n of
        // each image sits n places into its block, which the walk needs to match their colours.
        for (const Mat4& copy : std::vector(p_part.Copies)) {
            p_part.Copies.push_back(mirror * copy);
        }
        // Each axis doubles the images: three copies with `xz` become 6 and then 12, in 4 images.
        p_part.MirrorImages *= 2;
    }
}

}  // namespace

RecipeColor RecipeColor::FromNode(const Node& p_node) {
    RecipeColor color;
    color.m_where = p_node.Where();
    // A single colour counts as a list of one. An empty list is refused, as Resolve divides by the
    // number of choices.
    for (const Node& item : p_node.IsList() ? ReadAtLeast<Node>(p_node, 1) : std::vector{p_node}) {
        std::string text = item.AsString();
        // Alpha comes off first because it is written last: "leaf*0.8/0.5" gives 0.5, then 0.8,
        // and leaves "leaf". The other way round, "0.8/0.5" would have to parse as one number.
        const float alpha = TakeFactor(text, '/', item);
        const float brightness = TakeFactor(text, '*', item);
        const Color factor{brightness, brightness, brightness, alpha};
        // A literal colour is worked out now and kept in the factor, with an empty slot name to
        // mark it.
        color.m_choices.push_back(text.starts_with('#')
                                      ? Choice{"", Node::Scalar(text, item.Where()).AsColor() * factor}
                                      : Choice{text, factor});
    }
    return color;
}

Color RecipeColor::Resolve(const Palette& p_palette, int p_copy) const {
    // Choices go round in turn: with three of them, copy 4 takes the one at index 1.
    const Choice& choice = m_choices.at(static_cast<std::size_t>(p_copy) % m_choices.size());
    if (choice.Slot.empty()) {
        return choice.Factor;
    }
    const auto slot = p_palette.find(choice.Slot);
    if (slot == p_palette.end()) {
        // Points at where the colour was written, not at the part that inherited it.
        throw ContentError(m_where, fmt::format("there is no colour \"{}\"; add it under `colors`", choice.Slot));
    }
    return slot->second * choice.Factor;
}

// Resolves each choice only for the error that a missing slot throws; the colours are dropped.
void RecipeColor::CheckSlots(const Palette& p_palette) const {
    for (int copy = 0; copy < std::ssize(m_choices); ++copy) {
        Resolve(p_palette, copy);
    }
}

RecipeColors ReadRecipeColors(const Node& p_node) {
    // A list rather than a map, because the order counts: a colour can build on those before it.
    RecipeColors colors;
    for (const Node::Entry& entry : p_node.Entries()) {
        colors.emplace_back(entry.key, RecipeColor::FromNode(entry.value));
    }
    return colors;
}

RecipePart RecipePart::FromNode(const Node& p_node) {
    // Comes first, since the readers below pass over keys they do not know, and a misspelt one
    // would go unnoticed.
    p_node.AllowKeys({"box",   "roof",   "cylinder", "cone",   "sphere",  "dome",   "lathe",   "prism", "extrude",
                      "panel", "disc",   "sheet",    "tube",   "loft",    "hull",   "cabin",   "group", "use",
                      "sides", "taper",  "lean",     "height", "depth",   "arches", "rough",   "color", "colors",
                      "top",   "bottom", "glass",    "stripe", "windows", "fade",   "glow",    "gloss", "unlit",
                      "vary",  "at",     "rotate",   "scale",  "mirror",  "repeat", "scatter", "detail"});
    RecipePart part;
    part.Where = p_node.Where();
    ReadContent(p_node, part);
    ReadLook(p_node, part);
    ReadCopies(p_node, part);
    part.Overrides = ReadRecipeColors(p_node["colors"]);
    part.Roughness = ReadOr(p_node["rough"], 0.0f);
    // Accepts both `detail: low` and a list. An empty list means that the part shows at every
    // detail.
    if (const Node& detail = p_node["detail"]; detail.IsScalar()) {
        part.Details = {ReadAs<MeshDetail>(detail)};
    } else {
        ReadValue(detail, part.Details);
    }
    return part;
}

}  // namespace engine
