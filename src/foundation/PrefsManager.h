#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"

namespace Tollbrook {

// The foundation's own settings: language, music, sound effects and push notices, plus login, advert
// and review bookkeeping kept ready but not driven by the game. Flags are ints and only 1 reads as on;
// the store is never flushed here.
//
// The copies below are filled by the bulk read (GetPrefsData), which only RemoveData runs; until then
// every getter reads the store.
class PrefsManager {
public:
    PrefsManager() = delete;

    // The sound service sits above this layer; it installs its volume refresh here.
    struct Hooks {
        std::function<void()> applySoundVolumes = [] {};
    };
    static Hooks& hooks();

    static inline bool isGetData = false;
    static inline int langType = 0;
    static inline int musicOn = 0;
    static inline int sfxOn = 0;
    static inline int serverPushOn = 0;
    static inline std::string cookie;
    static inline platform::DateTime showTimeForAD = platform::DateTime::MinValue();
    static inline platform::DateTime showTimeForCRM = platform::DateTime::MinValue();
    static inline bool isShowReviewPopup = false;
    static inline std::optional<std::string> gameVersion;
    static inline int mPlayCount = -1;
    static inline bool isUnzipUnitAsset = false;
    static inline int alreadyLogin = 0;
    static inline int isLoftmereLogin = 0;
    static inline int selectSlotNum = 0;

    // Password (16 characters) and salt (19 characters) of the encrypted table files. They are settings so
    // that a build can carry its own; the defaults are the values the table tools have always used.
    static constexpr std::string_view kDefaultTableCipherKey = "KettlewoodTables";
    static constexpr std::string_view kDefaultTableCipherSalt = "KettlewoodSaltPinch";

    // "yyyyMMddHHmmss" of 1970-01-01 12:00:00, the stored advert and CRM times before any is written.
    static constexpr std::string_view kDefaultShowTime = "19700101120000";

    // Live accessors: every getter reads the store.
    static int GetLang();
    static void SetLangType(int langType);
    static bool IsOnMusic();
    static void SetMusicOn(bool isON);
    static bool IsOnSFX();
    static void SetSFXOn(bool isON);
    static bool IsOnServerPush();
    static void SetServerPush(bool isON);

    // Dormant accessors.
    static bool IsLangDefault();
    static void ToggleLang();
    static void ToggleMusic();
    static void ToggleSound();
    static int playCount();
    static void playCount(int count);
    static bool IsUnzipUnitAsset();
    static void IsUnzipUnitAsset(bool unzipped);
    static std::string GameVersion();
    static void SaveGameVersion();
    static bool IsShowReviewPopup();
    static void ShowReviewPopup();
    static platform::DateTime GetShowTimeForAD();
    static void SetShowTimeForAD(platform::DateTime showTIme);
    static platform::DateTime GetShowTimeForCRM();
    static void SetShowTimeForCRM(platform::DateTime showTIme);
    static int GetSelectSlotNumber();
    static void SetSelectSlotNumber(int slotNumber);
    static bool IsAlreadyLogin();
    static void SetAlreadyLogin();
    static void ResetAlreadyLogin();
    static bool IsLoftmereLogin();
    static void LoginSuccess(bool loftmereLogin);
    static std::string GetLoftmereAT();
    static void SetLoftmereAT(std::string_view loftmereAT);
    static std::string GetLoftmereId();
    static void SetLoftmereId(std::string_view loftmereId);
    static std::string GetCookieInfo();
    static void SetCookieInfo(std::string_view s);
    static bool isValidCookieInfo();
    static std::string GetUniqueID();
    static std::string GetTableCipherKey();
    static void SetTableCipherKey(std::string_view key);
    static std::string GetTableCipherSalt();
    static void SetTableCipherSalt(std::string_view salt);

    static void GetPrefsData();
    static void RemovePrefsData();
    static void RemoveData();

    // "yyyyMMddHHmmss" in the invariant form, and back; text of any other shape gives nullopt.
    static std::string FormatShowTime(platform::DateTime time);
    static std::optional<platform::DateTime> ParseShowTime(std::string_view text);

private:
    static platform::DateTime ReadShowTime(std::string_view key);
};

}  // namespace Tollbrook
