#pragma once

namespace tavern::app {

// The offline revenue popup a load shows over the tavern, and the button that collects it: the
// tavern's, the tutorial's and the meta screens' autoplay each wait for it or tap it away.
inline constexpr const char* kOfflinePopup = "Canvas/Strategy/TavernScreens/OfflineRevenue/Popup";
inline constexpr const char* kOfflineCollect =
    "Canvas/Strategy/TavernScreens/OfflineRevenue/Popup/Collect";

}  // namespace tavern::app
