#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Fenwold::Util {

/// Steps through a list of full-screen movies. This edition cannot show one: it says so, and goes on.
class MoviePlayer : public engine::Component {
public:
    static void Describe(engine::Schema<MoviePlayer>& p_schema);

    void Play() { Start(PlayMovies()); }

private:
    void OnStart() override;

    engine::Routine PlayMovies();

    std::vector<std::string> m_movieFilenames;
    engine::Handle<engine::Object> m_disableObjectAfterStart;
    engine::Handle<engine::Object> m_enableObjectAfterDone;
    bool m_playOnStart = true;
};

}  // namespace Fenwold::Util
