/*
 * Reads and writes the game's settings through the current application's settings store and
 * mirrors most of them in static copies. A setter of a mirrored setting writes the store first and
 * then its copy, so the two agree. Some getters read the store on each call; the others answer
 * from the copy once GetPrefsData has filled the copies and raised isGetData. RemovePrefsData
 * deletes the listed keys and lowers that flag, which makes those getters read the store again.
 */
#include "foundation/PrefsManager.h"

#include "foundation/Config.h"
#include "platform/core/Application.h"
#include "platform/resources/Device.h"
#include "platform/storage/SettingsStore.h"

namespace Tollbrook {
namespace {

platform::SettingsStore& Store() {
    return platform::Application::current().settings();
}

// The default stands in for a missing key. A stored 0, 2 or -1 reads as off, since only 1 passes
// the test.
bool IsSet(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue) == 1;
}

int Flag(bool on) {
    return on ? 1 : 0;
}

}  // namespace

// Built on the first call, so the sound service can install its hook at any point of startup.
// Until it does, the default hook does nothing and the toggles still work.
PrefsManager::Hooks& PrefsManager::hooks() {
    static Hooks h;
    return h;
}

int PrefsManager::GetLang() {
    return Store().GetInt("LangType", 0);
}

void PrefsManager::SetLangType(int type) {
    Store().SetInt("LangType", type);
    langType = type;
}

bool PrefsManager::IsOnMusic() {
    return IsSet("MusicOn", 1);
}

void PrefsManager::SetMusicOn(bool isON) {
    Store().SetInt("MusicOn", Flag(isON));
    musicOn = Flag(isON);
}

bool PrefsManager::IsOnSFX() {
    return IsSet("SFXOn", 1);
}

void PrefsManager::SetSFXOn(bool isON) {
    Store().SetInt("SFXOn", Flag(isON));
    sfxOn = Flag(isON);
}

bool PrefsManager::IsOnServerPush() {
    return IsSet("serverPushOn", 1);
}

void PrefsManager::SetServerPush(bool isON) {
    Store().SetInt("serverPushOn", Flag(isON));
    serverPushOn = Flag(isON);
}

bool PrefsManager::IsLangDefault() {
    return (isGetData ? langType : GetLang()) == 0;
}

// Flips between 0 and 1; any other stored language counts as not default and goes to 0.
void PrefsManager::ToggleLang() {
    SetLangType(IsLangDefault() ? 1 : 0);
}

// The new flag is saved before the hook runs, so a volume refresh that reads the setting sees the
// new value.
void PrefsManager::ToggleMusic() {
    SetMusicOn(!IsOnMusic());
    hooks().applySoundVolumes();
}

void PrefsManager::ToggleSound() {
    SetSFXOn(!IsOnSFX());
    hooks().applySoundVolumes();
}

int PrefsManager::playCount() {
    // The copy starts at -1, and testing isGetData keeps that placeholder from callers until the
    // stored count has been read.
    return isGetData ? mPlayCount : Store().GetInt("PlayCount", 0);
}

void PrefsManager::playCount(int count) {
    Store().SetInt("PlayCount", count);
    mPlayCount = count;
}

bool PrefsManager::IsUnzipUnitAsset() {
    return isGetData ? isUnzipUnitAsset : IsSet("isUnzipUnitAsset", 0);
}

void PrefsManager::IsUnzipUnitAsset(bool unzipped) {
    Store().SetInt("isUnzipUnitAsset", Flag(unzipped));
    isUnzipUnitAsset = unzipped;
}

std::string PrefsManager::GameVersion() {
    return isGetData ? gameVersion.value_or("") : Store().GetString("gameVersion", "");
}

void PrefsManager::SaveGameVersion() {
    Store().SetString("gameVersion", Config::CURRENT_GAME_VERSION);
    gameVersion = std::string(Config::CURRENT_GAME_VERSION);
}

bool PrefsManager::IsShowReviewPopup() {
    return isGetData ? isShowReviewPopup : IsSet("isShowReviewPopup", 0);
}

void PrefsManager::ShowReviewPopup() {
    Store().SetInt("isShowReviewPopup", 1);
    isShowReviewPopup = true;
}

std::string PrefsManager::FormatShowTime(platform::DateTime time) {
    return time.ToString("yyyyMMddHHmmss");
}

// Cuts the text at fixed positions: "20240131093005" becomes 2024, 1, 31, 9, 30, 5. The length and
// digit checks come first because the arithmetic below relies on both; whether the numbers form a
// real date is left to TryCreate.
std::optional<platform::DateTime> PrefsManager::ParseShowTime(std::string_view text) {
    if (text.size() != 14) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // Builds the number digit by digit: "2024" runs 2, 20, 202, 2024. The longest field has four
    // digits, so an int cannot overflow.
    auto number = [&](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    return platform::DateTime::TryCreate(number(0, 4), number(4, 2), number(6, 2), number(8, 2),
                                         number(10, 2), number(12, 2));
}

// A stored time that does not read (damaged or written by hand) counts as never shown.
platform::DateTime PrefsManager::ReadShowTime(std::string_view key) {
    if (auto time = ParseShowTime(Store().GetString(key, kDefaultShowTime))) return *time;
    // Dereferencing without a test holds only while kDefaultShowTime is 14 digits forming a real
    // date; keep that when changing the constant.
    return *ParseShowTime(kDefaultShowTime);
}

platform::DateTime PrefsManager::GetShowTimeForAD() {
    return isGetData ? showTimeForAD : ReadShowTime("showTimeForAD");
}

void PrefsManager::SetShowTimeForAD(platform::DateTime showTIme) {
    // The stored text ends at whole seconds, while the copy keeps the time as it was passed.
    Store().SetString("showTimeForAD", FormatShowTime(showTIme));
    showTimeForAD = showTIme;
}

platform::DateTime PrefsManager::GetShowTimeForCRM() {
    return isGetData ? showTimeForCRM : ReadShowTime("showTimeForCRM");
}

void PrefsManager::SetShowTimeForCRM(platform::DateTime showTIme) {
    Store().SetString("showTimeForCRM", FormatShowTime(showTIme));
    showTimeForCRM = showTIme;
}

int PrefsManager::GetSelectSlotNumber() {
    return isGetData ? selectSlotNum : Store().GetInt("selectSlotNum", 1);
}

void PrefsManager::SetSelectSlotNumber(int slotNumber) {
    Store().SetInt("selectSlotNum", slotNumber);
    selectSlotNum = slotNumber;
}

bool PrefsManager::IsAlreadyLogin() {
    return isGetData ? alreadyLogin == 1 : IsSet("AlreadyLogin", 0);
}

void PrefsManager::SetAlreadyLogin() {
    Store().SetInt("AlreadyLogin", 1);
    alreadyLogin = 1;
}

// Clears only the login mark; the cookie and the kind of login stay as they were.
void PrefsManager::ResetAlreadyLogin() {
    Store().SetInt("AlreadyLogin", 0);
    alreadyLogin = 0;
}

bool PrefsManager::IsLoftmereLogin() {
    return isGetData ? isLoftmereLogin == 1 : IsSet("IsLoftmereLogin", 0);
}

// Records the kind of login before marking the login as done, so the mark is never set ahead of
// the kind it belongs to.
void PrefsManager::LoginSuccess(bool loftmereLogin) {
    Store().SetInt("IsLoftmereLogin", Flag(loftmereLogin));
    isLoftmereLogin = Flag(loftmereLogin);
    SetAlreadyLogin();
}

std::string PrefsManager::GetLoftmereAT() {
    return Store().GetString("LoftmereAT", "");
}
void PrefsManager::SetLoftmereAT(std::string_view loftmereAT) {
    Store().SetString("LoftmereAT", loftmereAT);
}
std::string PrefsManager::GetLoftmereId() {
    return Store().GetString("LoftmereId", "");
}
void PrefsManager::SetLoftmereId(std::string_view loftmereId) {
    Store().SetString("LoftmereId", loftmereId);
}

std::string PrefsManager::GetCookieInfo() {
    return isGetData ? cookie : Store().GetString("Cookie", "");
}

void PrefsManager::SetCookieInfo(std::string_view s) {
    Store().SetString("Cookie", s);
    cookie = s;
}

// Tests only that a cookie is present, not its form or its age.
bool PrefsManager::isValidCookieInfo() {
    return !GetCookieInfo().empty();
}

std::string PrefsManager::GetUniqueID() {
    return platform::Application::current().device().uniqueId();
}

// Fills the copies once; later calls return at once until RemovePrefsData lowers the flag. A new
// mirrored setting needs a line here, a key in RemovePrefsData and the same fallback as its
// getter.
void PrefsManager::GetPrefsData() {
    if (isGetData) return;
    platform::SettingsStore& store = Store();
    const bool korean = platform::Application::current().device().systemLanguage() == "Korean";
    // With nothing stored, the device language decides: 0 on a Korean device, 1 on others. GetLang
    // falls back to 0 whatever the device.
    langType = store.GetInt("LangType", korean ? 0 : 1);
    musicOn = store.GetInt("MusicOn", 1);
    sfxOn = store.GetInt("SFXOn", 1);
    serverPushOn = store.GetInt("serverPushOn", 1);
    mPlayCount = store.GetInt("PlayCount", 0);
    showTimeForAD = ReadShowTime("showTimeForAD");
    isUnzipUnitAsset = store.GetInt("isUnzipUnitAsset", 0) == 1;
    alreadyLogin = store.GetInt("AlreadyLogin", 0);
    isLoftmereLogin = store.GetInt("IsLoftmereLogin", 0);
    cookie = store.GetString("Cookie", "");
    showTimeForCRM = ReadShowTime("showTimeForCRM");
    isShowReviewPopup = store.GetInt("isShowReviewPopup", 0) == 1;
    gameVersion = store.GetString("gameVersion", "");
    selectSlotNum = store.GetInt("selectSlotNum", 1);
    // Raised last, so if a read above throws, the getters keep using the store instead of
    // half-filled copies.
    isGetData = true;
}

// The copies keep their old values, but with the flag down the getters that check it no longer use
// them. Keys not listed here, such as the LoftmereAT and table cipher entries, stay stored.
void PrefsManager::RemovePrefsData() {
    platform::SettingsStore& store = Store();
    for (std::string_view key :
         {"LangType", "MusicOn", "SFXOn", "PlayCount", "showTimeForAD", "isUnzipUnitAsset", "AlreadyLogin",
          "IsLoftmereLogin", "Cookie", "serverPushOn", "selectSlotNum", "showTimeForCRM", "isShowReviewPopup",
          "gameVersion"})
        store.DeleteKey(key);
    isGetData = false;
}

// The order matters: GetPrefsData does nothing while isGetData is set, so the removal has to lower
// it first. With the keys gone, the copies then take their fallbacks.
void PrefsManager::RemoveData() {
    RemovePrefsData();
    GetPrefsData();
}

std::string PrefsManager::GetTableCipherKey() {
    return Store().GetString("tableCipherKey", kDefaultTableCipherKey);
}

void PrefsManager::SetTableCipherKey(std::string_view key) {
    Store().SetString("tableCipherKey", key);
}

std::string PrefsManager::GetTableCipherSalt() {
    return Store().GetString("tableCipherSalt", kDefaultTableCipherSalt);
}

void PrefsManager::SetTableCipherSalt(std::string_view salt) {
    Store().SetString("tableCipherSalt", salt);
}

}  // namespace Tollbrook
