/*
 * Tests how YAML content becomes objects, components and assets. A test writes files and loads a
 * scene that uses them, and the loader fills the two kinds declared here through their schemas,
 * resolving references, parameters and inheritance. The other half is about failure: a fault has
 * to surface as a ContentError with file and line, or as a logged error when it happens during a
 * call. Both kinds must be registered before a scene names them.
 */
#include "engine/assets/Templates.h"
#include "engine/canvas/UiEvents.h"
#include "engine/scene/Action.h"
#include "engine/scene/Registry.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// A plain asset with one field that must be given and be above zero, and one that may be left out.
struct Tuning : Asset {
    static void Describe(Schema<Tuning>& p_schema) {
        p_schema.Field("speed", &Tuning::speed).Required().Positive();
        p_schema.Field("grip", &Tuning::grip);
    }

    float speed = 0.0f;
    float grip = 0.0f;
};

// Has one field for each sort of value that the loader must handle: text, colour, enum, object,
// list of records, shared asset and action.
struct Gadget : Component {
    // Content writes these names in lower case with underscores, so FullPower is full_power there.
    enum class Mode { Off, FullPower };

    struct Link {
        static void Describe(Schema<Link>& p_schema) { p_schema.Field("to", &Link::to); }
        Handle<Gadget> to;
    };

    static void Describe(Schema<Gadget>& p_schema) {
        p_schema.Field("label", &Gadget::label);
        p_schema.Field("tint", &Gadget::tint);
        p_schema.Field("mode", &Gadget::mode);
        p_schema.Field("target", &Gadget::target);
        p_schema.Field("links", &Gadget::links);
        p_schema.Field("tuning", &Gadget::tuning);
        p_schema.Field("on_use", &Gadget::onUse);
        // Only a method named in the schema can be called from an action in the content, as in
        // part.Rename.
        p_schema.Method("Rename", &Gadget::Rename);
    }

    void Rename(const std::string& p_label) { label = p_label; }

    std::string label = "plain";
    Color tint;
    Mode mode = Mode::Off;
    Handle<Object> target;
    std::vector<Link> links;
    std::shared_ptr<Tuning> tuning;
    Action onUse;
};

class Content : public EngineTest {
protected:
    Content() { Registry::Instance().Add<Tuning, Gadget>(); }

    // The path must lead to an object that has a Gadget, since neither result is checked.
    static Gadget& GadgetAt(std::string_view p_path) { return *FindObject(p_path)->Get<Gadget>(); }
};

TEST_F(Content, ACopyPointsIntoItselfAndKeepsItsOuterReferences) {
    LoadScene(R"(
- name: outside
- name: machine
  Gadget: {target: outside, links: [{to: part}], on_use: {part.Rename: used}, mode: full_power}
  children: [{name: part, Gadget: {target: ..}}]
)");
    const Handle<Object> copy = Instantiate(*FindObject("machine"));
    const Gadget& gadget = *copy->Get<Gadget>();
    // The action is called on the copy, so it must rename the copy's own part. The original's part
    // keeps its label, which shows that the copied reference was moved over and not shared.
    gadget.onUse.Invoke();

    EXPECT_EQ(copy->Name(), "machine(Clone)");
    EXPECT_EQ(gadget.mode, Gadget::Mode::FullPower);
    EXPECT_EQ(gadget.target, FindObject("outside"));
    // The part refers to its parent, so inside the copy this has to be the copy itself.
    EXPECT_EQ(gadget.links.at(0).to->target, copy);
    EXPECT_EQ(gadget.links.at(0).to->label, "used");
    EXPECT_EQ(GadgetAt("machine/part").label, "plain");
}

TEST_F(Content, TemplatesTakeParametersOverridesAndRepeats) {
    WriteContent("theme.yaml", "{red: '#ff0000', loud: {tint: $red, label: loud}}");
    // A label of ~ stands for no value, so a box that passes none keeps the component's own
    // default, plain.
    WriteContent("templates/box.yaml", R"(
params: {label: ~, extras: []}
Gadget: {label: $label, target: lid}
children: [{name: inner, children: [{name: lid, Gadget: {label: lid}}]}, $extras]
)");
    // The repeated entry makes box_1 and box_2, numbered from one, each with its own word. In the
    // override of the lid, the theme's entry is merged in first and the label written beside it
    // wins, so the lid of box_1 is labelled one but keeps the red tint.
    LoadScene(R"(
- {name: bare, use: box}
- name: box_${number}
  each: [{word: one}, {word: two}]
  use: box
  with: {label: "the ${word}", extras: [{name: extra}]}
  set: {lid: {Gadget: {<<: $loud, label: $word}}}
)");
    EXPECT_EQ(GadgetAt("bare").label, "plain");
    EXPECT_EQ(GadgetAt("box_2").label, "the two");
    // The target was given by name alone and is found at any depth within its own box, not in the
    // other boxes that also have a lid.
    EXPECT_EQ(GadgetAt("box_2").target->Path(), "box_2/inner/lid");
    EXPECT_EQ(GadgetAt("box_1/inner/lid").label, "one");
    EXPECT_EQ(GadgetAt("box_1/inner/lid").tint, (Color{1, 0, 0, 1}));
    // A list given as a parameter is spliced into the children, not nested in them.
    EXPECT_TRUE(FindObject("box_1/extra"));
}

TEST_F(Content, AssetsAreSharedAndInheritFromTheirBase) {
    WriteContent("data/slow.yaml", "{type: Tuning, speed: 1, grip: 5}");
    WriteContent("data/fast.yaml", "{base: slow, speed: 9}");
    LoadScene("[{name: a, Gadget: {tuning: fast}}, {name: b, Gadget: {tuning: {speed: 2}}}]");
    // Comparing the pointers shows that both uses share one loaded asset.
    EXPECT_EQ(GadgetAt("a").tuning, Assets::Load<Tuning>("fast"));
    EXPECT_EQ(GadgetAt("a").tuning->speed, 9.0f);
    // The file of fast gives no grip, so the 5 comes from its base.
    EXPECT_EQ(GadgetAt("a").tuning->grip, 5.0f);
    EXPECT_EQ(GadgetAt("b").tuning->speed, 2.0f);
    // Followed as a path, this would lead back to a file that exists, but a name may not climb out
    // of its folder.
    EXPECT_FALSE(Assets::Exists<Tuning>("../data/slow"));
}

TEST_F(Content, FilesReadAheadAreReadAsTheyStandAndABrokenOneFailsWhereItIsUsed) {
    // Enough that the scenes below ask for some before the other thread has come to them, and some after.
    constexpr int kLamps = 300;
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        WriteContent(fmt::format("templates/lamps/{:03}.yaml", lamp), fmt::format("Gadget: {{label: lamp{}}}", lamp));
    }
    WriteContent("templates/broken.yaml", "\n\nGadget: [}");
    WriteContent("data/slow.yaml", "{type: Tuning, speed: 1, grip: 5}");
    ReadTemplatesAhead();
    Assets::ReadAhead(Tuning::kKind);
    // The lamps are asked for from the last one back, and every seventh is enough to meet both
    // cases.
    for (int lamp = kLamps - 1; lamp >= 0; lamp -= 7) {
        LoadScene(fmt::format("[{{name: lamp{0}, use: lamps/{0:03}}}]", lamp));
        EXPECT_EQ(GadgetAt(fmt::format("lamp{}", lamp)).label, fmt::format("lamp{}", lamp));
    }
    EXPECT_EQ(Assets::Load<Tuning>("slow")->grip, 5.0f);
    // The second try must fail like the first, so the failed reading may not leave an empty
    // template behind.
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT([&] { LoadScene("[{name: b, use: broken}]"); },
                    ThrowsMessage<ContentError>(HasSubstr("templates/broken.yaml:3")));
    }
}

TEST_F(Content, ABindingDrivesOneChannelUntilItsTargetIsGone) {
    LoadScene("[{name: a, Gadget: {tint: '#ff0000'}}]");
    const FieldBinding alpha = FieldBinding::Bind(*FindObject("a"), "Gadget.tint.a");
    alpha.Set(Vec4(0.5f));
    // The value has four channels, but the path ends in one, so the red stays as it was.
    EXPECT_EQ(GadgetAt("a").tint, (Color{1, 0, 0, 0.5f}));
    DestroyNow(*FindObject("a"));
    Step();
    // Setting through a binding whose target is gone has to do nothing.
    alpha.Set(Vec4(1.0f));
    EXPECT_FALSE(alpha);
}

TEST_F(Content, EachFaultIsReportedWithItsFileAndLine) {
    WriteContent("templates/loop.yaml", "\n\n\nuse: loop");
    // Each pair holds the fourth line of a scene and a piece of the message it must cause.
    const std::pair<const char*, const char*> cases[] = {
        {"Gadgett: {}", "not a registered kind of component"},
        {"Gadget: {lable: x}", "no field \"lable\""},
        {"Gadget: {mode: half}", "expected one of off, full_power"},
        {"Gadget: {tint: red}", "expected a colour"},
        {"Gadget: {target: nowhere}", "no object \"nowhere\""},
        {"Gadget: {target: twin}", "could be \"left/twin\" or \"right/twin\""},
        {"Gadget: {links: [{to: left}]}", "expected a Gadget on \"left\""},
        {"Gadget: {tuning: absent}", "no content/data/absent.yaml"},
        {"Gadget: {tuning: {grip: 1}}", "needs its field \"speed\""},
        {"Gadget: {tuning: {speed: 0}}", "above 0"},
        {"Gadget: {on_use: .Explode}", "method Explode"},
        {"Gadget: {on_use: .Rename}", "needs an argument"},
        {"Gadget: {label: $nothing}", "neither a parameter nor in the theme"},
        {"name: again", "given twice"},
        {"positon: [0, 0, 0]", "unknown key \"positon\""},
        {"position: [0, 0]", "a list of 3 numbers"},
        {"use: absent", "no template \"absent\""},
        {"use: loop", "uses itself"},
        {"children: [}", ""},
    };
    for (const auto& [line, message] : cases) {
        const std::string scene = fmt::format(
            "- {{name: left, children: [{{name: twin}}]}}\n- {{name: right, children: [{{name: twin}}]}}\n- name: x\n  "
            "{}\n",
            line);
        EXPECT_THAT([&] { LoadScene(scene); },
                    ThrowsMessage<ContentError>(::testing::AllOf(HasSubstr(".yaml:4: "), HasSubstr(message))))
            << line;
    }
}

TEST_F(Content, NoPartOfAFileIsDroppedAndAliasesCannotRunAway) {
    std::string bomb = "- &v0 x";
    // Each level names the one before it twice, so forty short lines would unfold into 2 to the
    // power of 40 copies of x.
    for (int level = 0; level < 40; ++level) {
        bomb += fmt::format("\n- &v{1} [*v{0}, *v{0}]", level, level + 1);
    }
    const std::pair<std::string, const char*> cases[] = {
        {"  - first\n- second", "f:2: expected the end of the file"},
        {"a: 1\n---\nb: 2", "f:2: expected the end of the file"},
        {"[a]\n,", "f:2: expected the end of the file"},
        {"&loop [*loop]", "f:1: an alias can't name"},
        {std::string(500, '[') + std::string(500, ']'), "nested too deeply"},
        {bomb, "repeated too often"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Node::Parse(text, "f"); }, ThrowsMessage<ContentError>(HasSubstr(message))) << text;
    }
    // A leading marker, an alias used once and a comment at the end are all allowed, so the limits
    // above do not refuse ordinary files.
    EXPECT_EQ(Node::Parse("---\na: &one [1]\nb: *one\n# the end\n", "f")["b"].Items()[0].AsInt(), 1);
}

TEST_F(Content, CallsThatLeadBackToThemselvesAreCutShort) {
    // Both entries of the action call the click that is already running, so one click gives two
    // complaints.
    LoadScene("- {name: bell, EventTrigger: {on_click: [.Click, .Click]}}");
    // The second click has to complain just as the first did, which shows that the guard is lifted
    // once the outer call is over.
    for (int attempt = 0; attempt < 2; ++attempt) {
        FindObject("bell")->Get<EventTrigger>()->Click();
        const auto complaint = HasSubstr(".yaml:1: the call of Click leads back to itself");
        EXPECT_THAT(TakeErrors(), ElementsAre(complaint, complaint));
    }
}

TEST_F(Content, ObjectsHandedToATemplateRepeatWithTheirOwnNames) {
    WriteContent("templates/shelf.yaml", "params: {content: []}\nchildren: [$content]");
    // The repeat, the condition and the name belong to the entry handed over, whose book and kept
    // the shelf knows nothing about. For the diary kept is ~, which counts as false, so that entry
    // makes no object.
    const Object& shelf = LoadScene(R"(
- use: shelf
  with:
    content:
      - {each: [{book: atlas, kept: true}, {book: diary, kept: ~}], if: $kept, name: $book})")
                              .Root()
                              .Child(0);
    // The next line takes the first child, so the test must stop here if there is none.
    ASSERT_EQ(shelf.ChildCount(), 1);
    EXPECT_EQ(shelf.Child(0).Name(), "atlas");
}

}  // namespace
}  // namespace engine
