/*
 * Lists the publishing platforms and declares the queries that tell which one is current and which
 * features it offers.
 */
#pragma once

// The numbers follow the order, Unknown being 0 and Web_Generic 1, so an entry inserted in the
// middle shifts all later ones.
enum class PlatformType {
    Unknown,
    Web_Generic,
    Web_GameDistribution,
    Web_GameMonetize,
    Web_CrazyGames,
    Web_Kongregate,
    Web_WGPlayground,
    Web_GamePix,
    Web_Poki,
    Web_YandexGames,
    Web_SmartMarket,
    Web_VKontakte,
    Web_VK_Play,
    Web_Odnoklassniki,
    Web_Beeline,
    Web_TovaskGames,
    Web_PlayDeck,
    Web_Y8,
    Web_CoolMath,
    Web_WeChat,
    Android_Generic,
    IOS_Generic,
    GamePush,
    Zygomatic,
};

/// Where the game is published, and what that place offers.
class IPlatformState {
public:
    virtual ~IPlatformState() = default;

    virtual PlatformType Current() const = 0;
    virtual bool IsAdsAvailable() const = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsCombineAdsAvailable() const = 0;
    virtual bool IsShareGameAvailable() const = 0;
    virtual bool IsSuggestGamesAvailable() const = 0;
};

class IPlatform : public IPlatformState {};
