#include "campaigns/driver/screens/Register.h"

#include "campaigns/driver/screens/MarvekBackgroundColor.h"
#include "campaigns/driver/screens/MarvekModeSelectionView.h"
#include "campaigns/driver/screens/MarvekSeasonSelectionView.h"
#include "engine/scene/Registry.h"

namespace velmora {

void RegisterDriverScreens(engine::Registry& p_registry) {
    p_registry.Add<MarvekModeSelectionView, MarvekIntroPopupsView, MarvekTOVANPopupView>();
    p_registry.Add<MarvekSeasonSelectionView, MarvekCareerProgressView>();
    p_registry.Add<MarvekBackgroundColor, MarvekBackgroundColorOnOldUI, MarvekSetImageByLanguage>();
}

}  // namespace velmora
