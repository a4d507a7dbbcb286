/*
 * Gives a fixture an HTTP server on the loopback address and keeps engine time in step with real
 * transfers. SetUp starts the base fixture and then points the settings at the server. Wait lets
 * pending transfers end before each step, and ForEachFault repeats one check under five kinds of
 * failure.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/render/Pixels.h"
#include "services/web/OnlineSettings.h"
#include "support/LoopbackServer.h"

namespace velmora {

/// Adds a server to a fixture, and points every service at it.
template <class Fixture>
class OnlineTest : public Fixture {
protected:
    using Reply = engine::LoopbackServer::Reply;

    static constexpr float kPatientSeconds = 120.0f;

    void SetUp() override {
        Fixture::SetUp();
        Connect(m_server.Url());
    }

    static void Connect(const std::string& p_base, float p_timeout = kPatientSeconds) {
        // The loaded settings are changed in place, which counts on the services getting this same
        // object from Load.
        OnlineSettings& settings = *engine::Assets::Load<OnlineSettings>("OnlineSettings");
        settings.Promotions = settings.Downloads = settings.ConnectivityProbe = {p_base};
        settings.RemoteLog = settings.Leaderboard = {p_base};
        settings.Timeout = p_timeout;
    }

    /// Engine time in which every request is answered by the next step.
    void Wait(float p_seconds) {
        // Rounded to whole steps, so a time shorter than half a step runs none.
        for (int left = engine::RoundToInt(p_seconds * engine::kStepsPerSecond); left > 0; --left) {
            engine::FinishTransfers();
            this->Step();
        }
    }

    /// Runs the check once for each way in which fetching this good body can fail.
    void ForEachFault(const std::string& p_path, const std::string& p_body, const std::function<void()>& p_check) {
        using Fault = engine::LoopbackServer::Fault;
        const auto run = [&](const char* p_fault, Reply p_reply, const std::string& p_base, float p_timeout) {
            SCOPED_TRACE(p_fault);
            m_server.Serve(p_path, std::move(p_reply));
            Connect(p_base, p_timeout);
            p_check();
        };
        run("no address", {p_body}, "", kPatientSeconds);
        run("refused", {p_body}, engine::LoopbackServer::kRefusingUrl, kPatientSeconds);
        // The server holds this answer back until it shuts down, so only the client's timeout ends
        // the transfer; the patient one would cost two minutes.
        run("stalled", {.body = p_body, .fault = Fault::Stall}, m_server.Url(), 0.1f);
        run("error status", {.body = p_body, .status = 500}, m_server.Url(), kPatientSeconds);
        // As the last run, it leaves the settings on the real server with the long timeout, so a
        // test can go on by serving another reply.
        run("cut off", {.body = p_body, .fault = Fault::CutOff}, m_server.Url(), kPatientSeconds);
    }

    // Each call overwrites the same file, but the bytes are returned by value, so earlier pictures
    // stay valid.
    std::string Png(int p_width, int p_height) const {
        const std::filesystem::path file = this->TempFolder() / "picture.png";
        engine::Pixels::Blank(p_width, p_height).SavePng(file);
        return engine::ReadFile(file).value();
    }

    engine::LoopbackServer m_server;
};

}  // namespace velmora
