/*
 * Serves rewarded and interstitial ads, keeping one SDK ad object per use and reporting outcomes
 * to the current ad item. Construct checks the authored settings, turns their names into
 * enum-keyed maps and starts the network; interstitials are then loaded up front, rewarded ads on
 * the first show and again after a close. SDK events are handled as if they came from another
 * thread: shared state sits behind _lock, while SDK calls and item events happen outside it. The
 * back maps tell events of a current ad from those of one already replaced.
 */
#include "services/ads/admob_ad_items_manager.hpp"

#include <array>
#include <stdexcept>
#include <utility>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/sdk/ad_network.hpp"
#include "platform/sdk/interstitial_ad.hpp"
#include "platform/sdk/rewarded_ad.hpp"
#include "save/json_form.hpp"
#include "services/ads/interstitial_ad_item.hpp"
#include "services/ads/rewarded_ad_item.hpp"

namespace Ads {

namespace {

std::string UseName(ProvideAdType adType) {
    return Storage::JsonForm::EnumKeyName(adType);
}

// The rewarded ad's five handlers, in the order they were subscribed.
void Unsubscribe(sdk::RewardedAd& ad, const std::array<sdk::HandlerId, 5>& ids) {
    ad.Loaded().Unsubscribe(ids[0]);
    ad.FailedToLoad().Unsubscribe(ids[1]);
    ad.FailedToShow().Unsubscribe(ids[2]);
    ad.UserEarnedReward().Unsubscribe(ids[3]);
    ad.Closed().Unsubscribe(ids[4]);
}

}  // namespace

// Copies the authored settings only: network, ads, current items and load state are left behind,
// so the copy needs its own Construct before it can serve ads.
AdmobAdItemsManager::AdmobAdItemsManager(const AdmobAdItemsManager& other)
    : engine::Asset(),
      _itemsMap(other._itemsMap),
      _viewIdsItemsMap(other._viewIdsItemsMap),
      _itemsTimeSpans(other._itemsTimeSpans),
      _interstitialItems(other._interstitialItems),
      _rewardItems(other._rewardItems),
      _loadTimeout(other._loadTimeout),
      _sourceId(other.SourceId()) {}

// A copy with an empty id answers with the id of its origin, even through several copies, so error
// messages still name the asset the settings came from.
std::string AdmobAdItemsManager::SourceId() const {
    return id().empty() ? _sourceId : id();
}

AdmobAdItemsManager::~AdmobAdItemsManager() {
    // Expired first, so that posted actions, the frame hook and the network's ready callback do
    // nothing if they run later.
    _alive.reset();
    // Without a network Construct never got as far as subscribing to an ad, so there is nothing to
    // undo.
    if (_network == nullptr) {
        return;
    }
    // The network outlives the service: its ads must not call back into a freed manager.
    std::map<ProvideAdType, std::shared_ptr<sdk::RewardedAd>> rewarded;
    std::map<ProvideAdType, std::shared_ptr<sdk::InterstitialAd>> interstitials;
    std::map<const sdk::RewardedAd*, RewardedHandlers> rewardedHandlers;
    std::map<const sdk::InterstitialAd*, InterstitialHandlers> interstitialHandlers;
    {
        // The maps are taken over under the lock and worked through after it, so no SDK call is
        // made with the lock held.
        std::lock_guard lock(_lock);
        rewarded.swap(_admobRewardedAdMap);
        interstitials.swap(_admobInterstitialAdMap);
        rewardedHandlers.swap(_rewardedHandlers);
        interstitialHandlers.swap(_interstitialHandlers);
    }
    for (const auto& [use, ad] : rewarded) {
        // A rewarded use that was never shown, or whose load was given up, has a null entry.
        if (ad == nullptr) {
            continue;
        }
        if (auto found = rewardedHandlers.find(ad.get()); found != rewardedHandlers.end()) {
            Unsubscribe(*ad, found->second);
        }
    }
    for (const auto& [use, ad] : interstitials) {
        if (auto found = interstitialHandlers.find(ad.get()); found != interstitialHandlers.end()) {
            // The same order as the subscriptions in OnNetworkReady: closed, loaded, failed to
            // load.
            const InterstitialHandlers& ids = found->second;
            ad->Closed().Unsubscribe(ids[0]);
            ad->Loaded().Unsubscribe(ids[1]);
            ad->FailedToLoad().Unsubscribe(ids[2]);
        }
        ad->Destroy();
    }
}

// Turns a map keyed by authored names into one keyed by enum values. An unknown name throws, so a
// misspelt use stops Construct instead of being dropped unnoticed. Should two names parse to one
// value, the first in name order stays, as emplace does not overwrite.
template <class V>
std::map<ProvideAdType, V> AdmobAdItemsManager::ByUse(const std::map<std::string, V>& named) const {
    std::map<ProvideAdType, V> byUse;
    for (const auto& [name, value] : named) {
        ProvideAdType use{};
        if (!Storage::JsonForm::ParseEnumKey(name, use)) {
            throw std::invalid_argument("AdmobAdItemsManager \"" + SourceId() +
                                        "\": unknown ad use \"" + name + "\"");
        }
        byUse.emplace(use, value);
    }
    return byUse;
}

// The list counterpart of ByUse: it throws on an unknown name too, but keeps the authored order
// and any duplicates.
std::vector<ProvideAdType> AdmobAdItemsManager::Uses(const std::vector<std::string>& names) const {
    std::vector<ProvideAdType> uses;
    for (const std::string& name : names) {
        ProvideAdType use{};
        if (!Storage::JsonForm::ParseEnumKey(name, use)) {
            throw std::invalid_argument("AdmobAdItemsManager \"" + SourceId() +
                                        "\": unknown ad use \"" + name + "\"");
        }
        uses.push_back(use);
    }
    return uses;
}

// Throws on the first bad setting and changes nothing. The first two ByUse calls are made only for
// their check of the names; their results are dropped.
void AdmobAdItemsManager::Validate() const {
    ByUse(_itemsMap);
    ByUse(_viewIdsItemsMap);
    for (const auto& [use, seconds] : ByUse(_itemsTimeSpans)) {
        // Zero passes: it is a real cooldown of no length, whereas a use without an entry has no
        // cooldown at all.
        if (seconds < 0) {
            throw std::invalid_argument("AdmobAdItemsManager \"" + SourceId() +
                                        "\": the cooldown of " + UseName(use) + " is below zero");
        }
    }
    for (const ProvideAdType use : Uses(_interstitialItems)) {
        // OnNetworkReady reads the ad unit with at(), which would throw for a use without one.
        if (!_itemsMap.contains(UseName(use))) {
            throw std::invalid_argument("AdmobAdItemsManager \"" + SourceId() +
                                        "\": interstitial use " + UseName(use) + " has no ad unit");
        }
    }
    for (const ProvideAdType use : Uses(_rewardItems)) {
        if (!_itemsMap.contains(UseName(use))) {
            throw std::invalid_argument("AdmobAdItemsManager \"" + SourceId() +
                                        "\": rewarded use " + UseName(use) + " has no ad unit");
        }
    }
    // Written as a negation so that a NaN would be refused as well; a plain "<= 0" would let it
    // through.
    if (!(_loadTimeout > 0)) {
        throw std::invalid_argument("AdmobAdItemsManager \"" + SourceId() +
                                    "\": _loadTimeout must be above zero");
    }
}

void AdmobAdItemsManager::Construct(Analytics::IEventLogger& eventLogger, sdk::AdNetwork& network,
                                    engine::Engine& engine) {
    // Comes before any member is set: if it throws, the service stays unconstructed and the Create
    // calls go on refusing.
    Validate();
    _eventLogger = &eventLogger;
    _network = &network;
    _engine = &engine;
    // Must exist before the callbacks below take their weak references to it.
    _alive = std::make_shared<char>();
    _unitIds = ByUse(_itemsMap);
    _viewIds = ByUse(_viewIdsItemsMap);
    _timeSpans = ByUse(_itemsTimeSpans);
    {
        std::lock_guard lock(_lock);
        for (const ProvideAdType use : Uses(_rewardItems)) {
            // No ad is created yet. The first ShowRewardedAd finds the null entry, starts the load
            // and has the ad shown on arrival.
            _admobRewardedAdMap.emplace(use, nullptr);
        }
    }
    const std::weak_ptr<const void> alive = _alive;
    engine.OnActiveSceneChanged([this] { ClearCurrentItems(); }, alive);
    // The hook holds a raw this, so it has to test the token before it touches the manager.
    engine.hooks().Add(engine::FramePoint::AfterUpdate, [this, alive] {
        if (!alive.expired()) {
            CheckLoadTimeout();
        }
    });
    network.Initialize([this, alive] {
        if (!alive.expired()) {
            // Posted rather than called, so the ads are created on the main thread whichever
            // thread reports the network ready.
            OnMainThread([this] { OnNetworkReady(); });
        }
    });
}

// Queues the action on the engine's dispatcher and tests the token when the action runs, not when
// it is posted, so one still queued when the manager is destroyed is dropped. The handlers capture
// their item by shared_ptr, which keeps it alive until then.
void AdmobAdItemsManager::OnMainThread(std::function<void()> action) {
    const std::weak_ptr<const void> alive = _alive;
    _engine->dispatcher().Post([alive, action = std::move(action)] {
        if (!alive.expired()) {
            action();
        }
    });
}

void AdmobAdItemsManager::OnNetworkReady() {
    _network->SetAppVolume(0.5f);
    for (const ProvideAdType use : Uses(_interstitialItems)) {
        std::shared_ptr<sdk::InterstitialAd> ad = _network->CreateInterstitialAd(_unitIds.at(use));
        const InterstitialHandlers ids{
            ad->Closed().Subscribe(
                [this](sdk::InterstitialAd& sender) { InterstitialOnAdClosed(sender); }),
            ad->Loaded().Subscribe(
                [this](sdk::InterstitialAd& sender) { InterstitialOnAdLoaded(sender); }),
            ad->FailedToLoad().Subscribe([this](sdk::InterstitialAd& sender, const sdk::AdError&) {
                InterstitialOnAdFailedToLoad(sender);
            })};
        {
            // Recorded before the load starts: the handlers ignore an ad missing from
            // _backInterstitialMap, so a quick load result would otherwise be lost.
            std::lock_guard lock(_lock);
            _admobInterstitialAdMap[use] = ad;
            _backInterstitialMap[ad.get()] = use;
            _interstitialHandlers[ad.get()] = ids;
        }
        PreloadInterstitialAd(use);
    }
}

void AdmobAdItemsManager::ShowRewardedAd(std::shared_ptr<RewardedAdItem> adItem,
                                         ProvideAdType adType) {
    _engine->log().Info("ShowRewardedAd");
    std::shared_ptr<sdk::RewardedAd> ad;
    {
        std::lock_guard lock(_lock);
        if (_isShowing) {
            // The ad on screen keeps its item: its reward belongs to the panel that showed it.
            _engine->log().Info("ShowRewardedAd ignored: an ad is on screen");
            return;
        }
        // From here the rewarded handlers report to this item, whichever item was current when the
        // ad was loaded.
        _currentRewardedAdItem = std::move(adItem);
        if (auto found = _admobRewardedAdMap.find(adType); found != _admobRewardedAdMap.end()) {
            ad = found->second;
        }
    }
    if (ad != nullptr && ad->IsLoaded()) {
        {
            std::lock_guard lock(_lock);
            // Set before Show, so that a close or failure raised during the call can clear it. Set
            // afterwards, it would stay true and block later shows.
            _isShowing = true;
        }
        ad->Show();
        return;
    }
    {
        std::lock_guard lock(_lock);
        // Set before the reload, so that a load finishing at once is still shown. If a load is
        // already running, ReloadAdmobAds returns early and that load picks up the flag.
        _showAfterLoad = true;
    }
    ReloadAdmobAds(adType);
}

// Replaces the use's rewarded ad with a new object and loads it. The load is claimed and the old
// ad detached under the lock, subscriptions are changed outside it, and the new ad is recorded
// under it again. Claiming _isLoading first keeps a second call, for this or another use, from
// starting a load in between.
void AdmobAdItemsManager::ReloadAdmobAds(ProvideAdType adType) {
    const auto unit = _unitIds.find(adType);
    std::shared_ptr<sdk::RewardedAd> old;
    RewardedHandlers oldIds{};
    bool hadHandlers = false;
    std::shared_ptr<RewardedAdItem> orphan;
    {
        std::lock_guard lock(_lock);
        if (_isLoading) {
            return;
        }
        if (unit == _unitIds.end()) {
            // No load will follow, so the pending show is cancelled and the waiting item is told
            // of a failure; otherwise its panel would get no answer.
            _showAfterLoad = false;
            orphan = _currentRewardedAdItem;
        } else {
            _isLoading = true;
            // Tells CheckLoadTimeout that a new load began. The clock is not read here, because
            // RewardedAdOnAdClosed can bring this call in on the SDK's thread.
            ++_loadNumber;
            if (auto found = _admobRewardedAdMap.find(adType); found != _admobRewardedAdMap.end()) {
                old = found->second;
            }
            if (old != nullptr) {
                // Events the old ad still raises from now on find no entry and are ignored.
                _backRewardedMap.erase(old.get());
                if (auto ids = _rewardedHandlers.find(old.get()); ids != _rewardedHandlers.end()) {
                    oldIds = ids->second;
                    hadHandlers = true;
                    _rewardedHandlers.erase(ids);
                }
            }
        }
    }
    if (unit == _unitIds.end()) {
        _engine->log().Error("ReloadAdmobAds: no ad unit for " + UseName(adType));
        if (orphan != nullptr) {
            OnMainThread([orphan] { orphan->RaiseFail(); });
        }
        return;
    }
    _engine->log().Info("ReloadAdmobAds " + UseName(adType) + " (" + unit->second + ")");
    if (old != nullptr && hadHandlers) {
        Unsubscribe(*old, oldIds);
    }
    std::shared_ptr<sdk::RewardedAd> ad = _network->CreateRewardedAd(unit->second);
    const RewardedHandlers ids{
        ad->Loaded().Subscribe([this](sdk::RewardedAd& sender) { RewardedAdOnAdLoaded(sender); }),
        ad->FailedToLoad().Subscribe([this](sdk::RewardedAd& sender, const sdk::AdError& error) {
            RewardedAdOnAdFailedToLoad(sender, error);
        }),
        ad->FailedToShow().Subscribe([this](sdk::RewardedAd& sender, const sdk::AdError& error) {
            RewardedAdOnAdFailedToShow(sender, error);
        }),
        ad->UserEarnedReward().Subscribe(
            [this](sdk::RewardedAd& sender) { RewardedAdOnUserEarnedReward(sender); }),
        ad->Closed().Subscribe([this](sdk::RewardedAd& sender) { RewardedAdOnAdClosed(sender); })};
    {
        // All recorded before Load can report: the handlers accept only ads in _backRewardedMap,
        // and the timeout finds its ad through _loadingAd.
        std::lock_guard lock(_lock);
        _admobRewardedAdMap[adType] = ad;
        _backRewardedMap.emplace(ad.get(), adType);
        _rewardedHandlers[ad.get()] = ids;
        _loadingAd = ad.get();
    }
    ad->Load();
}

void AdmobAdItemsManager::CheckLoadTimeout() {
    // Nearly every frame: no load to time.
    if (!_isLoading.load(std::memory_order_acquire)) {
        return;
    }
    const double now = _engine->time().unscaledTime();
    std::shared_ptr<sdk::RewardedAd> ad;
    RewardedHandlers ids{};
    bool hadHandlers = false;
    std::shared_ptr<RewardedAdItem> item;
    ProvideAdType use{};
    {
        std::lock_guard lock(_lock);
        // Asked again under the lock, since a handler may have ended the load after the unlocked
        // read.
        if (!_isLoading) {
            return;
        }
        // A changed number means a new load, even if the previous one ended and this one began
        // between two frames, so the wait starts over.
        if (_timedLoadNumber != _loadNumber) {
            _timedLoadNumber = _loadNumber;
            _loadSeenAt = now;
            return;
        }
        if (now - _loadSeenAt < _loadTimeout) {
            return;
        }
        // With the ad detached, a late loaded event is ignored instead of opening an ad after the
        // panel was told of a failure. The null entry makes the next show create a new ad.
        if (auto back = _backRewardedMap.find(_loadingAd); back != _backRewardedMap.end()) {
            use = back->second;
            ad = _admobRewardedAdMap[use];
            _admobRewardedAdMap[use] = nullptr;
            _backRewardedMap.erase(back);
        }
        if (auto found = _rewardedHandlers.find(_loadingAd); found != _rewardedHandlers.end()) {
            ids = found->second;
            hadHandlers = true;
            _rewardedHandlers.erase(found);
        }
        _loadingAd = nullptr;
        _isLoading = false;
        _showAfterLoad = false;
        item = _currentRewardedAdItem;
    }
    _engine->log().Warning("Rewarded ad load given up after " + std::to_string(_loadTimeout) +
                           " s (" + UseName(use) + ")");
    if (ad != nullptr && hadHandlers) {
        Unsubscribe(*ad, ids);
    }
    if (item != nullptr) {
        // Raised directly, as the frame hook already runs on the main thread. The lock is free by
        // now, so a handler may request another ad right away.
        item->RaiseFail();
    }
}

void AdmobAdItemsManager::RewardedAdOnAdLoaded(sdk::RewardedAd& ad) {
    bool show = false;
    {
        std::lock_guard lock(_lock);
        if (!_backRewardedMap.contains(&ad)) {
            return;
        }
        _isLoading = false;
        _loadingAd = nullptr;
        // The waiting show becomes the running one within a single lock, so no other
        // ShowRewardedAd can get in between and replace the current item.
        if (_showAfterLoad) {
            _showAfterLoad = false;
            _isShowing = true;
            show = true;
        }
    }
    _engine->log().Info("RewardedAdOnAdLoaded");
    if (show) {
        _engine->log().Info("Show rewarded ad");
        ad.Show();
    }
}

void AdmobAdItemsManager::RewardedAdOnAdFailedToLoad(sdk::RewardedAd& ad,
                                                     const sdk::AdError& error) {
    std::shared_ptr<RewardedAdItem> item;
    {
        std::lock_guard lock(_lock);
        if (!_backRewardedMap.contains(&ad)) {
            return;
        }
        _isLoading = false;
        _loadingAd = nullptr;
        // The waiting show ends with its load; left set, the flag would open an ad when some later
        // load succeeds.
        _showAfterLoad = false;
        item = _currentRewardedAdItem;
    }
    _engine->log().Info("RewardedAdOnAdFailedToLoad: " + error.message);
    if (item != nullptr) {
        OnMainThread([item] { item->RaiseFail(); });
    }
}

void AdmobAdItemsManager::RewardedAdOnAdFailedToShow(sdk::RewardedAd& ad,
                                                     const sdk::AdError& error) {
    std::shared_ptr<RewardedAdItem> item;
    {
        std::lock_guard lock(_lock);
        if (!_backRewardedMap.contains(&ad)) {
            return;
        }
        // Only this ad's own load ends here; a load of another use may still be in flight.
        if (_loadingAd == &ad) {
            _isLoading = false;
            _loadingAd = nullptr;
        }
        // Frees the screen for the next ShowRewardedAd. No reload starts here; a later show that
        // finds the ad not loaded starts one.
        _isShowing = false;
        _showAfterLoad = false;
        item = _currentRewardedAdItem;
    }
    _engine->log().Info("RewardedAdOnAdFailedToShow: " + error.message);
    if (item != nullptr) {
        OnMainThread([item] { item->RaiseFail(); });
    }
}

// Passes the reward on without ending the show: _isShowing stays set until the ad closes or fails
// to show, so a new request is still refused after the reward.
void AdmobAdItemsManager::RewardedAdOnUserEarnedReward(sdk::RewardedAd& ad) {
    std::shared_ptr<RewardedAdItem> item;
    {
        std::lock_guard lock(_lock);
        if (!_backRewardedMap.contains(&ad)) {
            return;
        }
        _showAfterLoad = false;
        item = _currentRewardedAdItem;
    }
    if (item != nullptr) {
        OnMainThread([item] { item->RaiseReward(); });
    }
}

void AdmobAdItemsManager::RewardedAdOnAdClosed(sdk::RewardedAd& ad) {
    std::shared_ptr<RewardedAdItem> item;
    ProvideAdType use{};
    {
        std::lock_guard lock(_lock);
        const auto back = _backRewardedMap.find(&ad);
        if (back == _backRewardedMap.end()) {
            return;
        }
        // Use and item are both taken before the reload, which removes this ad from the back map.
        use = back->second;
        _isShowing = false;
        item = _currentRewardedAdItem;
    }
    // Fetches the next ad at once, so that a later show need not wait for it. Called outside the
    // lock, because ReloadAdmobAds takes it itself.
    ReloadAdmobAds(use);
    if (item != nullptr) {
        OnMainThread([item] { item->RaiseClose(); });
    }
}

// Shows the use's interstitial when it is loaded, or else loads it and leaves the show to
// InterstitialOnAdLoaded. It takes no item: outcomes go to the one given to SetCurrentAdItem, so
// that call has to come first for a panel to hear of them.
void AdmobAdItemsManager::ShowInterstitialAd(ProvideAdType adType) {
    std::shared_ptr<sdk::InterstitialAd> ad;
    {
        std::lock_guard lock(_lock);
        if (auto found = _admobInterstitialAdMap.find(adType);
            found != _admobInterstitialAdMap.end()) {
            ad = found->second;
        }
    }
    if (ad == nullptr) {
        _engine->log().Warning("ShowInterstitialAd: no interstitial ad for " + UseName(adType));
        return;
    }
    if (ad->IsLoaded()) {
        ad->Show();
        return;
    }
    {
        std::lock_guard lock(_lock);
        // Set before the load starts, so that a result arriving at once still leads to a show.
        _interstitalShowAfterLoad = true;
    }
    PreloadInterstitialAd(adType);
}

// Loads into the same ad object each time, unlike rewarded ads, which are replaced, so the
// subscriptions made in OnNetworkReady stay valid. Does nothing for a use without an ad, which
// includes the time before the network is ready.
void AdmobAdItemsManager::PreloadInterstitialAd(ProvideAdType adType) {
    std::shared_ptr<sdk::InterstitialAd> ad;
    {
        std::lock_guard lock(_lock);
        if (auto found = _admobInterstitialAdMap.find(adType);
            found != _admobInterstitialAdMap.end()) {
            ad = found->second;
        }
    }
    if (ad != nullptr) {
        ad->Load();
    }
}

void AdmobAdItemsManager::InterstitialOnAdLoaded(sdk::InterstitialAd& ad) {
    bool show = false;
    {
        std::lock_guard lock(_lock);
        if (!_backInterstitialMap.contains(&ad)) {
            return;
        }
        // Read and cleared in one step, so that one request opens one ad and later preloads stay
        // silent.
        show = _interstitalShowAfterLoad;
        _interstitalShowAfterLoad = false;
    }
    if (show) {
        ad.Show();
    }
}

void AdmobAdItemsManager::InterstitialOnAdFailedToLoad(sdk::InterstitialAd& ad) {
    std::shared_ptr<InterstitialAdItem> item;
    {
        std::lock_guard lock(_lock);
        if (!_backInterstitialMap.contains(&ad)) {
            return;
        }
        _interstitalShowAfterLoad = false;
        item = _currentInterstitialAdItem;
    }
    if (item != nullptr) {
        OnMainThread([item] { item->RaiseFail(); });
    }
}

void AdmobAdItemsManager::InterstitialOnAdClosed(sdk::InterstitialAd& ad) {
    std::shared_ptr<InterstitialAdItem> item;
    ProvideAdType use{};
    {
        std::lock_guard lock(_lock);
        const auto back = _backInterstitialMap.find(&ad);
        if (back == _backInterstitialMap.end()) {
            return;
        }
        use = back->second;
        _interstitalShowAfterLoad = false;
        item = _currentInterstitialAdItem;
    }
    if (item != nullptr) {
        // Closing an interstitial counts as success, since it has no reward event. Both calls
        // share one posted action to keep their order: OnClose, OnAnyComplete, then OnSuccess.
        OnMainThread([item] {
            item->RaiseClose();
            item->RaiseSuccess();
        });
    }
    PreloadInterstitialAd(use);
}

std::shared_ptr<RewardedAdItem> AdmobAdItemsManager::CreateRewardedAdItem(ProvideAdType adType,
                                                                          bool canBeDisabled) {
    // The logger is set only after the settings passed Validate, so null means Construct has not
    // run or has thrown. The item made below keeps a plain pointer to this manager and does not
    // extend its life.
    if (_eventLogger == nullptr) {
        throw std::logic_error("AdmobAdItemsManager: not constructed");
    }
    return std::make_shared<RewardedAdItem>(*this, adType, *_eventLogger, canBeDisabled);
}

std::shared_ptr<InterstitialAdItem> AdmobAdItemsManager::CreateInterstitialAdItem(
    ProvideAdType adType) {
    if (_eventLogger == nullptr) {
        throw std::logic_error("AdmobAdItemsManager: not constructed");
    }
    return std::make_shared<InterstitialAdItem>(*this, adType, *_eventLogger);
}

// Fills one slot at most: an item of one kind clears the other, and null clears both, as each cast
// then yields null.
void AdmobAdItemsManager::SetCurrentAdItem(std::shared_ptr<AdItemBase> item) {
    std::lock_guard lock(_lock);
    _currentRewardedAdItem = nullptr;
    _currentInterstitialAdItem = nullptr;
    if (auto rewarded = std::dynamic_pointer_cast<RewardedAdItem>(item)) {
        _currentRewardedAdItem = std::move(rewarded);
    } else if (auto interstitial = std::dynamic_pointer_cast<InterstitialAdItem>(item)) {
        _currentInterstitialAdItem = std::move(interstitial);
    }
}

// Runs when the active scene changes, so that later ad events do not reach panels of the scene
// left behind. The ads and a pending show are kept, and an action already posted holds its own
// item and still reports to it.
void AdmobAdItemsManager::ClearCurrentItems() {
    std::lock_guard lock(_lock);
    _currentRewardedAdItem = nullptr;
    _currentInterstitialAdItem = nullptr;
}

std::chrono::seconds AdmobAdItemsManager::GetAdsInterval(ProvideAdType adType) const {
    if (auto found = _timeSpans.find(adType); found != _timeSpans.end()) {
        return std::chrono::seconds(found->second);
    }
    // The value that AdCooldown::Remaining takes as "no cooldown"; an authored zero is returned as
    // zero instead.
    return std::chrono::seconds::min();
}

std::string AdmobAdItemsManager::GetAdViewId(ProvideAdType adType) const {
    // A use without a view name still reports its reward, under an empty name.
    if (auto found = _viewIds.find(adType); found != _viewIds.end()) {
        return found->second;
    }
    return "";
}

// Visits the authored settings only. _unitIds, _viewIds and _timeSpans are derived from them in
// Construct, so a value changed through here afterwards does not reach those maps.
void AdmobAdItemsManager::Fields(engine::FieldVisitor& visit) {
    visit("_itemsMap", _itemsMap);
    visit("_viewIdsItemsMap", _viewIdsItemsMap);
    visit("_itemsTimeSpans", _itemsTimeSpans);
    visit("_interstitialItems", _interstitialItems);
    visit("_rewardItems", _rewardItems);
    visit("_loadTimeout", _loadTimeout);
}

}  // namespace Ads
