#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/EnumNames.h"
#include "foundation/ObjectTemplate.h"
#include "foundation/TextType.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {
class Material;
class ParticleSystem;
class SkeletonAnimation;
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
}  // namespace platform

namespace Tollbrook {

class JSONObject;

// A Util call given input it cannot work with: an enumeration text that names no member, a colour text
// that is not hex, a list cell that holds no text, rate groups that do not match the id groups.
class UtilError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text encodings of the byte helpers (Base64, MD5).
enum class TextEncoding { ASCII, UTF8, Unicode };

// The game's static helpers: list cells, enumeration names, weighted picks, time and colour texts, UI
// and draw-order setters, and copies of templates. Every setter tolerates a missing target.
class Util {
public:
    static constexpr int INVALID_INT = -1;

    Util() = delete;

    // List cells: items split at "/", groups at "|"; an item that is not a number reads 0, an empty cell
    // is {0}, a column the row lacks gives nullopt. Throws UtilError for a cell that is a truth value.
    static std::optional<std::vector<int>> ParseIntList(const JSONObject& row, std::string_view column);
    static std::optional<std::vector<float>> ParseFloatList(const JSONObject& row, std::string_view column);
    static std::optional<std::vector<std::vector<int>>> ParseIntList2d(const JSONObject& row,
                                                                       std::string_view column);
    static std::optional<std::vector<std::vector<float>>> ParseFloatList2d(const JSONObject& row,
                                                                           std::string_view column);

    // The member named by the text, without regard to case and blanks around it (a defined member's
    // number also reads). Throws UtilError "Input is undefined" for empty text and one quoting the text
    // for a name that is no member.
    template <NamedEnum T>
    static T Parse(std::optional<std::string_view> text) {
        if (!text || text->empty()) ThrowUndefinedInput();
        if (std::optional<T> member = EnumParse<T>(*text)) return *member;
        ThrowNoMember(*text);
    }

    // Rates are absolute probabilities walked in order with one draw in [0, 1]; a draw beyond their sum
    // (a draw of exactly 1 included) gives -1.
    static int RandomIndex(std::span<const float> rates);
    // The id at the picked index; -1 for no pick or an index beyond the ids.
    static int RandomID(std::span<const int> ids, std::span<const float> rates);
    // One RandomID per id group, drawn in group order. Throws UtilError when a rate group is missing.
    static std::vector<int> RandomIDs(const std::vector<std::vector<int>>& ids,
                                      const std::vector<std::vector<float>>& rates);
    // Cumulative pick: the first index whose running sum exceeds the draw, else the last (0 for none).
    static int Random(std::span<const float> rates);
    // Fisher-Yates from the end, then 3·n random swaps, all from Rand(a, b).
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& items) {
        const int n = static_cast<int>(items.size());
        for (int k = n - 1; k > 0; --k)
            std::swap(items[static_cast<size_t>(k)], items[static_cast<size_t>(Rand(0, k))]);
        for (int i = 0; i < 3 * n; ++i) {
            const int a = Rand(0, n - 1);
            const int b = Rand(0, n - 1);
            std::swap(items[static_cast<size_t>(a)], items[static_cast<size_t>(b)]);
        }
        return items;
    }

    static std::string GetTimeText(TextType type, float seconds);
    // "RRGGBB" or "RRGGBBAA", "#" anywhere ignored. Throws UtilError for fewer than six digits or a
    // character that is not hex.
    static platform::Color hexToColor(std::string_view hex);
    // v·(v + 1) / 2 with 32-bit wrap-around.
    static int Sum(int v);
    static platform::Vector3 BezierCurve(float t, platform::Vector3 p0, platform::Vector3 p1);
    static platform::Vector3 BezierCurve(float t, platform::Vector3 p0, platform::Vector3 p1,
                                         platform::Vector3 p2);
    // A round trip through UTF-16 (or UTF-8): unpaired surrogates and bad bytes come back as U+FFFD.
    static std::optional<std::string> GetUTF16Encoding(std::optional<std::string_view> text);
    static std::optional<std::string> GetUTF8Encoding(std::optional<std::string_view> text);

    // folder + name + suffix in a buffer shared by every caller, valid until the next call: sprites swapped
    // during play name their path with it, so the swap allocates nothing once the buffer has grown.
    static std::string_view SpritePath(std::string_view folder, std::string_view name,
                                       std::string_view suffix = {});

    // UI setters: a missing or destroyed target is left alone.
    static void SetUILabel(const platform::Ref<platform::UILabel>& label, std::string_view text);
    // With autoSize the sprite takes its atlas entry's size plus paddings; without an entry it keeps it.
    static void SetUISpriteFileName(const platform::Ref<platform::UISprite>& sprite,
                                    std::string_view spriteName, bool autoSize);
    // Loads "{folder}/{file}" as a Texture asset; when found the widget shows it at the texture's pixel
    // size (from the sprite index), otherwise it stays as it was.
    static void SetUITexture(const platform::Ref<platform::UITexture>& texture, std::string_view folderPath,
                             std::string_view fileName);
    // Depth and sorting order both become `depth`.
    static void SetPanelDepth(const platform::Ref<platform::UIPanel>& panel, int depth);
    static void SetParticleDepth(const platform::Ref<platform::ParticleSystem>& particle, int depth);
    static void SetSkeletonDepth(const platform::Ref<platform::SkeletonAnimation>& skeleton, int depth);

    // A copy of the template under `parent` (keeping its pose, local scale 1) and its T, appended to the
    // list when the copy has one. nullptr for a missing parent, template or T; the copy stays either way.
    template <class T>
    static T* CreateObject(const platform::Ref<platform::Transform>& parent, const ObjectTemplate& original,
                           std::vector<platform::Ref<T>>* list = nullptr) {
        platform::SceneObject* copy = CreateCopy(parent, original);
        if (!copy) return nullptr;
        T* component = copy->GetComponent<T>();
        if (component && list) list->emplace_back(component);
        return component;
    }

    // Helpers nothing in the game calls.
    template <class T>
    static std::vector<T> ArraySlice(const std::vector<T>& source, int start, int length) {
        CheckRange(source.size(), start, length);
        return std::vector<T>(source.begin() + start, source.begin() + start + length);
    }
    template <class T>
    static std::vector<T> ArrayConcat(const std::vector<T>& first, const std::vector<T>& second) {
        std::vector<T> result;
        result.reserve(first.size() + second.size());
        result.insert(result.end(), first.begin(), first.end());
        result.insert(result.end(), second.begin(), second.end());
        return result;
    }
    static std::vector<int> ArrayCreate(int count, int fill);

    static platform::Transform* FindChild(const platform::Ref<platform::Transform>& parent,
                                          std::string_view name);
    static void DestroyAllChilds(const platform::Ref<platform::SceneObject>& obj);
    static void DestroyAllChilds(const platform::Ref<platform::Transform>& transform);
    static void Show(const platform::Ref<platform::Transform>& transform, bool children);
    static void Active(const platform::Ref<platform::SceneObject>& obj);
    static void Deactive(const platform::Ref<platform::SceneObject>& obj);
    // A copy at the parent's world position and rotation, attached under it keeping that pose.
    static platform::Transform* InstantiateInParent(const platform::Ref<platform::Transform>& parent,
                                                    const ObjectTemplate& original);
    // Layer, tag (when not empty), a collider of the shape when the object has none, and its trigger
    // flag. The world is 2D: a box is a BoxCollider2D and a sphere a CircleCollider2D.
    static platform::SceneObject* SetBoxCollider(platform::SceneObject* obj, int layer, std::string_view tag,
                                                 bool isTrigger);
    static platform::Transform* SetBoxCollider(platform::Transform* transform, int layer,
                                               std::string_view tag, bool isTrigger);
    static platform::SceneObject* SetSphereCollider(platform::SceneObject* obj, int layer,
                                                    std::string_view tag, bool isTrigger);
    static platform::Transform* SetSphereCollider(platform::Transform* transform, int layer,
                                                  std::string_view tag, bool isTrigger);
    static platform::Transform* InstantiateWithBoxCollider(const platform::Ref<platform::Transform>& parent,
                                                           const ObjectTemplate& original, int layer,
                                                           std::string_view tag, bool isTrigger);
    static platform::Transform* InstantiateWithSphereCollider(
        const platform::Ref<platform::Transform>& parent, const ObjectTemplate& original, int layer,
        std::string_view tag, bool isTrigger);
    static platform::SceneObject* RemoveMesh(platform::SceneObject* obj);
    static platform::Transform* RemoveMesh(platform::Transform* transform);
    // Makes the texture the material's main texture; without a material logs "Material Not Found".
    static void LoadTexture(platform::Material* material, std::string_view texturePath);
    // Gives the material a blank 1x1 main texture and releases the texture's resource.
    static void UnloadTexture(platform::Material* material, std::string_view texturePath);

    static float CalcYZAngle(platform::Vector3 from, platform::Vector3 to);
    static float AngleDir(platform::Vector3 forward, platform::Vector3 target, platform::Vector3 up);
    static float ContAngle(platform::Vector3 forward, platform::Vector3 target);
    // type 1 zeroes y, 2 zeroes x, 3 zeroes z of both vectors, then ContAngle.
    static float CalcAngle(platform::Vector3 forward, platform::Vector3 target, int type);
    static platform::Vector3 GetVector3xy(platform::Vector3 v, float z);
    static float GetAngle(platform::Vector3 start, platform::Vector3 end);
    static float getAngle(float x1, float y1, float x2, float y2);
    static platform::Vector2 GetDistanceWithAngle(float angle, float distance);
    // The UI root's manual height, less 45 on an iPhone wider than 2:1 (0 without a UI root).
    static int GetScreenSize();

    static std::string CutLongText(std::string_view text, int byteBudget);
    static int TextByteLength(std::string_view text);
    // Whole characters whose UTF-8 bytes lie in [start, start + length); "" on bad offsets.
    static std::string SubStringB(std::optional<std::string_view> text, int start, int length);
    static std::string Base64Encode(std::string_view text, TextEncoding encoding = TextEncoding::UTF8);
    // Throws UtilError "Not valid base64 string" for text IsValidBase64String refuses.
    static std::string Base64Decode(std::string_view text, TextEncoding encoding = TextEncoding::UTF8);
    static bool IsValidBase64String(std::string_view text);
    static std::string GetPlainToEnc64(std::string_view text);
    static std::string GetEnc64ToPlain(std::string_view text);

    // Upper-case hex digests; MD5File is lower-case. File errors throw UtilError naming the file.
    static std::string MD5(std::span<const uint8_t> bytes);
    static std::string MD5(std::string_view asciiText);
    static std::string MD5(std::string_view text, TextEncoding encoding);
    static std::string MD5File(const std::filesystem::path& file);
    static std::string MD5File2(const std::filesystem::path& file);

    // Query-string reader: "a=1&b=2". A piece without "=" is a key with empty text; a repeated key keeps
    // its last value.
    static void ParseData(std::string_view query);
    static std::optional<std::string> GetParseData(std::string_view key);
    static void ResetParseData();

    // WELL512, seeded once from the clock.
    static float Rand();
    static int Rand(int a, int b);
    static float RandFloat(float a, float b);
    // The decimal text of the integer part of Rand()·99,999 (the bounds are not used).
    static std::string getRandString(int minLength, int maxLength);
    // Rand(minLength, maxLength) letters drawn from the alphabet.
    static std::string getRandString(std::string_view alphabet, int minLength, int maxLength);
    static std::vector<uint8_t> MakeDummy(int size);
    static std::string GetDeviceKey();
    static void SendMail(std::string_view address, std::string_view subject, std::string_view body);
    static void CreateDirectory(std::string_view path);
    static nlohmann::ordered_json CreateEntityReq(
        std::string_view name, int id, std::optional<std::string_view> query = std::nullopt,
        std::optional<std::vector<std::string>> fields = std::nullopt);
    // Sets the text when it fits the label's box; otherwise the text wrapped into the box narrowed by the
    // suffix's printed width, followed by the suffix.
    static void ClampContentForUILabel(const platform::Ref<platform::UILabel>& label, std::string_view text,
                                       std::string_view suffix = "...");

    // Key of the user-name scrambler: any fixed phrase of 38 letters.
    static constexpr std::string_view userNameKey = "KettlewoodDrinkStandOnWheelsLemonMango";
    // The query-string reader's pairs, in the order read.
    static std::vector<std::pair<std::string, std::string>> m_response_data;

private:
    [[noreturn]] static void ThrowUndefinedInput();
    [[noreturn]] static void ThrowNoMember(std::string_view text);
    static void CheckRange(size_t size, int start, int length);
    static platform::SceneObject* CreateCopy(const platform::Ref<platform::Transform>& parent,
                                             const ObjectTemplate& original);
};

}  // namespace Tollbrook
