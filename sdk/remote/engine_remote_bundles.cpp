/*
 * Fetches asset bundles and keeps them by tag, so that a kept bundle is handed out without a new
 * download until it is released. The map entry is the state all methods share: no entry means
 * unknown, a null one means loading, a filled one means ready. ResolveBundle claims the tag and
 * starts Load, which waits frame by frame for the download and then for the parse, and finally
 * fills or erases the entry. ReleaseBundle acts only on a filled entry.
 */
#include "sdk/remote/engine_remote_bundles.hpp"

#include "engine/platform/download.hpp"
#include "sdk/core/event_dispatcher.hpp"
#include "sdk/remote/asset_bundle.hpp"

#include <fmt/core.h>

#include <future>

namespace {

/// Null when the text was not a bundle.
std::shared_ptr<AssetBundle> Unpack(std::future<Data>& document)
{
    // get() rethrows here what the parse threw on its own thread, so a ContentError from it is
    // caught just like one from the constructor.
    try {
        return std::make_shared<AssetBundle>(document.get());
    } catch (const ContentError&) {
        return nullptr;
    }
}

/// A download that went well can still have brought something that is not a bundle.
std::string_view FailureAfter(Download::Result result)
{
    switch (result) {
    case Download::Result::ConnectionError: return "connection error";
    case Download::Result::ProtocolError: return "protocol error";
    // Also reached with Success: a body that arrived but could not be unpacked is reported this
    // way.
    default: return "data processing error";
    }
}

} // namespace

void EngineRemoteBundles::ResolveBundle(const std::string& bundleTag, const std::string& bundleURL,
                                        OnResolved<Bundle> onSuccess, OnFailed onError)
{
    // A new tag gets a null entry at once, which marks it as loading before the routine starts.
    const auto [entry, isNew] = bundles.try_emplace(bundleTag);
    if (isNew) {
        LogMessage(fmt::format("Start resolving bundle {}.", bundleTag));
        eventDispatcher.StartSequence(Load(bundleTag, bundleURL, std::move(onSuccess), std::move(onError)));
    } else if (const Bundle bundle = entry->second) {
        LogMessage(fmt::format("Return existing bundle {} from buffer.", bundleTag));
        CallIfGiven(onSuccess, bundle);
    } else {
        LogError(fmt::format("Bundle {} is in progress of loading.", bundleTag));
    }
}

void EngineRemoteBundles::ReleaseBundle(const std::string& bundleTag, bool unloadAllObjects)
{
    LogMessage(fmt::format("Unload bundle {}.", bundleTag));
    const auto entry = bundles.find(bundleTag);
    if (entry == bundles.end()) {
        LogError(fmt::format("There is no bundle {} in buffer.", bundleTag));
    } else if (!entry->second) {
        LogError(fmt::format("Bundle {} is in progress of loading.", bundleTag));
    } else {
        entry->second->Unload(unloadAllObjects);
        bundles.erase(entry);
    }
}

Routine EngineRemoteBundles::Load(std::string bundleTag, std::string bundleURL, OnResolved<Bundle> onSuccess,
                                  OnFailed onError)
{
    LogMessage(fmt::format("Loading bundle {}.", bundleTag));
    Download download = Download::FromUrl(bundleURL);
    do
        co_await NextFrame();
    while (!download.IsDone());

    Bundle bundle;
    if (download.Status() == Download::Result::Success) {
        std::future<Data> document = std::async(std::launch::async, Data::Parse, download.TakeBody(), bundleTag);
        // A wait of zero seconds only polls; calling get() too early would block the frame.
        while (document.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            co_await NextFrame();
        bundle = Unpack(document);
    }

    if (bundle) {
        LogMessage(fmt::format("Bundle {} loaded successfully.", bundleTag));
        // Stored before the callback, so that a callback asking for the same tag finds the bundle.
        bundles[bundleTag] = bundle;
        CallIfGiven(onSuccess, bundle);
    } else {
        LogError(fmt::format("Bundle {} returned {}.", bundleTag, FailureAfter(download.Status())));
        // Erased before the callback, which can then ask again without being told that loading is
        // in progress.
        bundles.erase(bundleTag);
        CallIfGiven(onError);
    }
}
