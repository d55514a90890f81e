#pragma once

namespace RemoteConfiguration::Signals {

// The remote configuration is about to set its defaults: add them now with SetConfigValue.
struct InitializeDefaultConfigSignal {};

// The fetched remote values are active.
struct LoadRemoteConfigSignal {};

}  // namespace RemoteConfiguration::Signals
