/*
 * Loads a scene with one particle emitter, lets time pass and checks either the count of live
 * particles or what the emitter submits to a DrawList. The tests that look at drawing need no
 * window: they begin a list with a fixed view, submit the emitter, finish the list and read its
 * instances or batches.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleEmitterTest : public EngineTest {
protected:
    ParticleEmitter& Load(const std::string& p_fields) {
        // The fields are pasted into a YAML flow mapping, so they must be separated by commas and
        // stay on one line.
        const Scene& scene = LoadScene("- {name: emitter, ParticleEmitter: {mesh: quad, " + p_fields + "}}");
        return *scene.Root().GetInChildren<ParticleEmitter>();
    }

    static Vec3 FirstPosition(ParticleEmitter& p_emitter) {
        DrawList list;
        // A scale of 0.01 brings coordinates up to 100 into the range from -1 to 1, so nothing in
        // these tests is culled for lying outside the view.
        const Mat4 seesAHundredMetres = ComposeMatrix(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), Vec3(0.01f));
        list.Begin(Mat4(1.0f), seesAHundredMetres);
        p_emitter.Submit(list);
        list.Finish();
        // The fourth column of a model matrix is its translation. The fallback of -1 on each axis
        // is far from the positions expected here, so an empty list fails the comparison.
        return list.Instances().empty() ? Vec3(-1.0f) : Vec3(list.Instances().front().Model[3]);
    }
};

TEST_F(ParticleEmitterTest, AStreamFreezesWhilePausedAndDiesOutWhenSwitchedOff) {
    ParticleEmitter& emitter = Load("rate: 20, life: 0.5");
    StepSeconds(2.0f);
    // 20 particles a second that live for 0.5 seconds settle at 10.
    EXPECT_NEAR(emitter.ParticleCount(), 10, 1);

    emitter.SetEmitting(false);
    emitter.Pause();
    // The pause lasts twice a particle's life, so any ageing would empty the emitter.
    StepSeconds(1.0f);
    EXPECT_NEAR(emitter.ParticleCount(), 10, 1);

    emitter.Play();
    // 0.6 seconds outlasts the youngest particle. The count of 0 also shows that Play does not
    // switch emission back on.
    StepSeconds(0.6f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, ABurstPlaysAfreshEachTimeItIsSwitchedOn) {
    ParticleEmitter& emitter = Load("burst: 5");
    Step();
    emitter.GetObject().SetActive(false);
    emitter.GetObject().SetActive(true);
    // Five means that the old burst was cleared and the new one came at once, without a step;
    // keeping both would give ten.
    EXPECT_EQ(emitter.ParticleCount(), 5);
}

TEST_F(ParticleEmitterTest, OnlyLocalParticlesFollowTheEmitter) {
    for (const bool isWorldSpace : {false, true}) {
        ParticleEmitter& emitter = Load(fmt::format(
            "burst: 1, life: 2, velocity: [0, 0, 3], acceleration: [0, -2, 0], world_space: {}", isWorldSpace));
        emitter.GetObject().SetLocalPosition({5, 0, 0});
        StepSeconds(1.0f);
        // After one second z is 3 and y is half of -2, or -1. The burst is born on loading, before
        // the move, so x stays 0 in world space and is 5 for local particles. The tolerance allows
        // for motion in discrete steps.
        EXPECT_LT(glm::distance(FirstPosition(emitter), Vec3(isWorldSpace ? 0 : 5, -1, 3)), 0.1f);
    }
}

TEST_F(ParticleEmitterTest, FartherParticlesAreDrawnWithCoarserMeshes) {
    WriteContent("meshes/puffs.yaml",
                 "colors: {white: '#ffffff'}\n"
                 "meshes:\n  round: {sphere: 0.5, sides: 10, color: white}\n  far: {box: 1, color: white}\n");
    const auto trianglesOf = [](const Mesh& p_mesh) { return p_mesh.GetGeometry().Indices.size() / 3; };
    const std::shared_ptr<Mesh> round = Mesh::Load("puffs/round");
    ASSERT_NE(round->Coarser(1), nullptr);

    // Half a metre across: 10, 50 and 80 of its sizes away.
    for (const auto& [metres, expected] :
         {std::pair(5.0f, trianglesOf(*round)), std::pair(25.0f, trianglesOf(*round->Coarser(1))),
          std::pair(40.0f, trianglesOf(*Mesh::Load("puffs/far")))}) {
        // Zero velocity and spread keep the single particle at the emitter, so its distance from
        // the origin is exactly the z given here.
        const Scene& scene = LoadScene(fmt::format(
            "- {{name: emitter, position: [0, 0, {}], ParticleEmitter: {{mesh: puffs/round, far_mesh: puffs/far, "
            "burst: 1, life: 5, size: [0.5, 0.5], velocity: [0, 0, 0], spread: 0}}}}",
            metres));
        ParticleEmitter& emitter = *scene.Root().GetInChildren<ParticleEmitter>();
        Step();
        DrawList list;
        list.Begin(Mat4(1.0f), ComposeMatrix(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), Vec3(0.01f)));
        emitter.Submit(list);
        list.Finish();
        ASSERT_EQ(list.Batches().size(), 1u) << metres;
        EXPECT_EQ(trianglesOf(*list.Batches().front().Shape), expected) << metres;
    }
}

}  // namespace
}  // namespace engine
