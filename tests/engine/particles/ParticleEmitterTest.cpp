#include "engine/particles/ParticleEmitter.h"

#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleEmitterTest : public EngineTest {
protected:
    ParticleEmitter& Load(const std::string& p_fields) {
        const Scene& scene = LoadScene("- {name: emitter, ParticleEmitter: {mesh: quad, " + p_fields + "}}");
        return *scene.Root().GetInChildren<ParticleEmitter>();
    }

    static Vec3 FirstPosition(ParticleEmitter& p_emitter) {
        DrawList list;
        const Mat4 seesAHundredMetres = ComposeMatrix(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), Vec3(0.01f));
        list.Begin(Mat4(1.0f), seesAHundredMetres);
        p_emitter.Submit(list);
        list.Finish();
        return list.Instances().empty() ? Vec3(-1.0f) : Vec3(list.Instances().front().Model[3]);
    }
};

TEST_F(ParticleEmitterTest, AStreamFreezesWhilePausedAndDiesOutWhenSwitchedOff) {
    ParticleEmitter& emitter = Load("rate: 20, life: 0.5");
    StepSeconds(2.0f);
    EXPECT_NEAR(emitter.ParticleCount(), 10, 1);

    emitter.SetEmitting(false);
    emitter.Pause();
    StepSeconds(1.0f);
    EXPECT_NEAR(emitter.ParticleCount(), 10, 1);

    emitter.Play();
    StepSeconds(0.6f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, ABurstPlaysAfreshEachTimeItIsSwitchedOn) {
    ParticleEmitter& emitter = Load("burst: 5");
    Step();
    emitter.GetObject().SetActive(false);
    emitter.GetObject().SetActive(true);
    EXPECT_EQ(emitter.ParticleCount(), 5);
}

TEST_F(ParticleEmitterTest, OnlyLocalParticlesFollowTheEmitter) {
    for (const bool isWorldSpace : {false, true}) {
        ParticleEmitter& emitter = Load(fmt::format(
            "burst: 1, life: 2, velocity: [0, 0, 3], acceleration: [0, -2, 0], world_space: {}", isWorldSpace));
        emitter.GetObject().SetLocalPosition({5, 0, 0});
        StepSeconds(1.0f);
        EXPECT_LT(glm::distance(FirstPosition(emitter), Vec3(isWorldSpace ? 0 : 5, -1, 3)), 0.1f);
    }
}

}  // namespace
}  // namespace engine
