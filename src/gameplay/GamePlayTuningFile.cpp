// The file form of the gameplay tuning asset: every field by its name, read over the built-in values.
#include "gameplay/GamePlayTuningFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

namespace merrowin {
namespace {

// Ordered, so the file lists the fields as the asset declares them.
using json = nlohmann::ordered_json;

// Each record lists its fields once; the writer and the reader walk the same list.
template <class V> void Members(V& v, PosParam& r) {
    // The string is the JSON key. Changing one makes files with the old key fail as holding an
    // unknown field, and a member left off a list is neither written nor read.
    v("x", r.x);
    v("y", r.y);
    v("z", r.z);
}
template <class V> void Members(V& v, CameraParam& r) {
    v("Position", r.Position);
    v("Euler", r.Euler);
    v("OrthographicSize", r.OrthographicSize);
}
template <class V> void Members(V& v, merrowin::VehicleHitParam& r) {
    v("LoopCount", r.LoopCount);
    v("RotateAngle", r.RotateAngle);
    v("Duration", r.Duration);
}
template <class V> void Members(V& v, VehicleFastParam& r) {
    v("Duration", r.Duration);
    v("DistanceX", r.DistanceX);
}
template <class V> void Members(V& v, GamePlayTheme& r) {
    v("id", r.id);
    v("groundColor", r.groundColor);
    v("groundColor2", r.groundColor2);
}
template <class V> void Members(V& v, CarColorList& r) {
    v("colorList", r.colorList);
}
template <class V> void Members(V& v, PassengerGetOnParam& r) {
    v("GetOnDelay", r.GetOnDelay);
    v("PassengerGetOnSpeed", r.PassengerGetOnSpeed);
    v("PassengerSizeOnVehicle", r.PassengerSizeOnVehicle);
    v("OffsetZ", r.OffsetZ);
}
template <class V> void Members(V& v, PassengerMoveParam& r) {
    v("speed", r.speed);
    v("delay", r.delay);
}
// TunnelGeneratorParam is an alias of this type, so the one overload serves both the garage and
// the tunnel record.
template <class V> void Members(V& v, GarageGeneratorParam& r) {
    v("Duration", r.Duration);
    v("MoveCurve", r.MoveCurve);
    v("ScaleCurve", r.ScaleCurve);
}
template <class V> void Members(V& v, AnimationParam& r) {
    v("AnimationCurve", r.AnimationCurve);
    v("Duration", r.Duration);
}
template <class V> void Members(V& v, AnimationParamXY& r) {
    v("AnimationCurveX", r.AnimationCurveX);
    v("AnimationCurveY", r.AnimationCurveY);
    v("Duration", r.Duration);
}
template <class V> void Members(V& v, CollectGoldAnimationParam& r) {
    v("delay", r.delay);
    v("scale", r.scale);
    v("animationSpeed", r.animationSpeed);
    v("cureParam", r.cureParam);
}
template <class V> void Members(V& v, CollectKeyAnimationParam& r) {
    v("move", r.move);
    v("fadeout", r.fadeout);
    v("delayFadeOut", r.delayFadeOut);
    v("fadeOutTarget", r.fadeOutTarget);
    v("duration", r.duration);
}
template <class V> void Members(V& v, WinningStreakAnimationParam& r) {
    v("delay", r.delay);
    v("PositionY", r.PositionY);
    v("FlyOffsetPos", r.FlyOffsetPos);
    v("FlyOffsetPos2", r.FlyOffsetPos2);
    v("AnimationSpeedCurve", r.AnimationSpeedCurve);
    v("Duration", r.Duration);
    v("EffectDuration", r.EffectDuration);
    v("SecondCardDelay", r.SecondCardDelay);
    v("FlyEndOffsetPos", r.FlyEndOffsetPos);
    v("FlyEndOffsetPos2", r.FlyEndOffsetPos2);
    v("AnimationScaleCurve", r.AnimationScaleCurve);
    v("CardEffectDelay", r.CardEffectDelay);
    v("CardChangeDelay", r.CardChangeDelay);
}
// In the order of the asset's fields.
template <class V> void Members(V& v, GamePlayAnimationParam& r) {
    // The order decides only how the written file is laid out, since Reader looks each key up by
    // name.
    v("Camera", r.Camera);
    v("Camera1", r.Camera1);
    v("Camera2", r.Camera2);
    v("PlatformPos", r.PlatformPos);
    v("ParkingVehicleScale", r.ParkingVehicleScale);
    v("VehicleScale", r.VehicleScale);
    v("ThemePos1", r.ThemePos1);
    v("RoadPos", r.RoadPos);
    v("PassengerStartPos", r.PassengerStartPos);
    v("passengerStartXOffset", r.passengerStartXOffset);
    v("PassengerStartPosLeft", r.PassengerStartPosLeft);
    v("passengerStartXOffsetLeft", r.passengerStartXOffsetLeft);
    v("PassengerStartPosRight", r.PassengerStartPosRight);
    v("passengerStartXOffsetRight", r.passengerStartXOffsetRight);
    v("PlatformBoundOffset", r.PlatformBoundOffset);
    v("VehicleSpeed", r.VehicleSpeed);
    v("PlatformRotateAngle", r.PlatformRotateAngle);
    v("PlatformSize", r.PlatformSize);
    v("PlatformScale", r.PlatformScale);
    v("PassengerSize", r.PassengerSize);
    v("PassengerCountOnX", r.PassengerCountOnX);
    v("PassengerPositionList", r.PassengerPositionList);
    v("PassengerPositionList2", r.PassengerPositionList2);
    v("PassengerOffset", r.PassengerOffset);
    v("GetOnParam", r.GetOnParam);
    v("PassengerMoveForwardStepDuration", r.PassengerMoveForwardStepDuration);
    v("PassengerEuler", r.PassengerEuler);
    v("VehicleHitParam", r.VehicleHitParam);
    v("VehicleRayCastPointScale", r.VehicleRayCastPointScale);
    v("passengerMoveParam", r.passengerMoveParam);
    v("passengerUndoParam", r.passengerUndoParam);
    v("fastVehicleParam", r.fastVehicleParam);
    v("CameraMove", r.CameraMove);
    v("RotateDuration", r.RotateDuration);
    v("GarageGenerator", r.GarageGenerator);
    v("FastVehicleDelay", r.FastVehicleDelay);
    v("Themes", r.Themes);
    v("blockWarningColor", r.blockWarningColor);
    v("collectGoldParam", r.collectGoldParam);
    v("collectKeyParam", r.collectKeyParam);
    v("TunnelGenerator", r.TunnelGenerator);
    v("carColorList", r.carColorList);
    v("winningStreakParam", r.winningStreakParam);
}

// Holds for a type with a Members overload, which separates records from plain values such as a
// float or a vector. Only the call is checked, not the body: Members returns void, so nothing is
// instantiated, and the float-only function pointer does not rule out records with other kinds of
// field.
template <class T>
concept Record = requires(T& record, void (*visit)(const char*, float&)) {
    Members(visit, record);
};

// ---- writing ----

// The shortest decimal that reads back as the same float: 0.1, not 0.10000000149011612.
json Encode(float value) {
    char text[32];
    // The last byte stays free because to_chars writes no terminator and strtod below needs one.
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    // json keeps floating numbers as double, so the short text is parsed again as a double, which
    // then prints as that same text. Values must be finite: NaN and infinity are dumped as null,
    // which Decode refuses.
    return std::strtod(text, nullptr);
}
json Encode(int32_t value) {
    return value;
}
json Encode(glm::vec2 v) {
    return json::array({Encode(v.x), Encode(v.y)});
}
json Encode(glm::vec3 v) {
    return json::array({Encode(v.x), Encode(v.y), Encode(v.z)});
}
json Encode(glm::ivec2 v) {
    return json::array({v.x, v.y});
}
json Encode(const engine::Color& c) {
    return json::array({Encode(c.r), Encode(c.g), Encode(c.b), Encode(c.a)});
}
json Encode(const engine::AnimationCurve& curve) {
    json keys = json::array();
    // The order time, value, inTangent, outTangent must match the layout of CurveKey, because
    // Decode fills a key from its time member onwards.
    for (const engine::CurveKey& key : curve.Keys())
        keys.push_back({Encode(key.time), Encode(key.value), Encode(key.inTangent), Encode(key.outTangent)});
    // nlohmann turns a list of pairs that each begin with a string into an object.
    return {{"keys", keys},
            {"interpolation",
             curve.Interpolation() == engine::CurveInterpolation::Linear ? "Linear" : "Hermite"}};
}
// Declared ahead so that the vector overload and Writer, defined before the body, can find it;
// without it a list of records such as Themes would have no matching Encode.
template <Record T> json Encode(T record);
template <class T> json Encode(const std::vector<T>& list) {
    json out = json::array();
    for (const T& element : list)
        out.push_back(Encode(element));
    return out;
}

// The visitor that Members calls for each listed field. Nested records come back here through
// Encode, each with a Writer of its own.
struct Writer {
    json out = json::object();
    template <class T> void operator()(const char* name, T& field) { out[name] = Encode(field); }
};

// Takes the record by value because Members wants a non-const reference, which the reader needs;
// the copy lets const elements be written too.
template <Record T> json Encode(T record) {
    Writer writer;
    Members(writer, record);
    return writer.out;
}

// ---- reading ----

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw TuningAssetError(where + ": " + what);
}

void Decode(const json& in, float& out, const std::string& where) {
    if (!in.is_number()) Fail(where, "needs a number, not " + in.dump());
    out = in.get<float>();
}
void Decode(const json& in, int32_t& out, const std::string& where) {
    // 2.0 is refused as well, since nlohmann parses it as a floating number.
    if (!in.is_number_integer()) Fail(where, "needs a whole number, not " + in.dump());
    const auto value = in.get<int64_t>();
    // The value is held in 64 bits first, so that 3000000000 is reported here instead of wrapping
    // in the cast.
    if (value < INT32_MIN || value > INT32_MAX) Fail(where, "is out of range: " + in.dump());
    out = static_cast<int32_t>(value);
}
// A fixed number of numbers.
template <class T, std::size_t N> void Numbers(const json& in, T* out, const std::string& where) {
    // out must point to N values lying next to each other; callers pass the address of the first
    // member and rely on the declared member order. A bad element is named by its index, as in
    // "VehicleScale[1]".
    if (!in.is_array() || in.size() != N)
        Fail(where, "needs an array of " + std::to_string(N) + " numbers, not " + in.dump());
    for (std::size_t i = 0; i < N; ++i)
        Decode(in[i], out[i], where + "[" + std::to_string(i) + "]");
}
void Decode(const json& in, glm::vec2& out, const std::string& where) {
    Numbers<float, 2>(in, &out.x, where);
}
void Decode(const json& in, glm::vec3& out, const std::string& where) {
    Numbers<float, 3>(in, &out.x, where);
}
void Decode(const json& in, glm::ivec2& out, const std::string& where) {
    Numbers<int32_t, 2>(in, &out.x, where);
}
void Decode(const json& in, engine::Color& out, const std::string& where) {
    Numbers<float, 4>(in, &out.r, where);
}
void Decode(const json& in, engine::AnimationCurve& out, const std::string& where) {
    if (!in.is_object()) Fail(where, "needs a curve object, not " + in.dump());
    for (const auto& [key, value] : in.items())
        if (key != "keys" && key != "interpolation") Fail(where + "." + key, "is not a field of a curve");
    // A curve is replaced as a whole, unlike a record: if "keys" is absent the new curve is built
    // from an empty list, and the built-in keys are not merged in.
    std::vector<engine::CurveKey> keys;
    if (const auto found = in.find("keys"); found != in.end()) {
        if (!found->is_array()) Fail(where + ".keys", "needs an array of keys");
        for (std::size_t i = 0; i < found->size(); ++i) {
            engine::CurveKey key;
            Numbers<float, 4>((*found)[i], &key.time, where + ".keys[" + std::to_string(i) + "]");
            keys.push_back(key);
        }
    }
    auto interpolation = engine::CurveInterpolation::Hermite;
    if (const auto found = in.find("interpolation"); found != in.end()) {
        // A value that is not a string equals neither name and so ends in the same error.
        if (*found == "Linear")
            interpolation = engine::CurveInterpolation::Linear;
        else if (*found != "Hermite")
            Fail(where + ".interpolation", "needs \"Hermite\" or \"Linear\"");
    }
    try {
        // The curve's constructor may reject the keys; its invalid_argument is rethrown with the
        // field's path, so callers have one exception type to catch.
        out = engine::AnimationCurve(std::move(keys), interpolation);
    } catch (const std::invalid_argument& error) {
        Fail(where + ".keys", error.what());
    }
}
template <Record T> void Decode(const json& in, T& out, const std::string& where);
template <class T> void Decode(const json& in, std::vector<T>& out, const std::string& where) {
    if (!in.is_array()) Fail(where, "needs an array, not " + in.dump());
    // A list in the file replaces the built-in list entirely, and its elements start from their
    // type's defaults. Two themes in the file leave exactly two themes, whatever was there before.
    std::vector<T> list(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        Decode(in[i], list[i], where + "[" + std::to_string(i) + "]");
    out = std::move(list);
}

// The visitor that fills a record from a JSON object. It holds references to Decode's arguments,
// so it must not outlive that call.
struct Reader {
    const json& in;
    const std::string& where;
    std::vector<std::string> known;
    template <class T> void operator()(const char* name, T& field) {
        // Noted even when the file lacks the field, because this list is what the unknown-key
        // check in Decode compares against.
        known.emplace_back(name);
        if (const auto found = in.find(name); found != in.end())
            Decode(*found, field, where.empty() ? std::string(name) : where + "." + name);
    }
};

// The fields present replace the record's values; the record keeps the rest.
template <Record T> void Decode(const json& in, T& out, const std::string& where) {
    if (!in.is_object())
        Fail(where.empty() ? "the tuning asset" : where, "needs an object, not " + in.dump());
    Reader reader{in, where, {}};
    Members(reader, out);
    // Runs after Members, which has filled known by then. A misspelt key therefore throws, rather
    // than silently leaving the built-in value in force.
    for (const auto& [key, value] : in.items())
        if (std::find(reader.known.begin(), reader.known.end(), key) == reader.known.end())
            Fail(where.empty() ? key : where + "." + key, "is not a field of the gameplay tuning");
}

} // namespace

GamePlayAnimationParam ParseGamePlayTuning(std::string_view text) {
    json in;
    try {
        in = json::parse(text);
    } catch (const json::parse_error& error) {
        throw TuningAssetError(std::string("not JSON: ") + error.what());
    }
    // The record stays local until Decode has finished, so an error part way through never hands
    // out a half-read one.
    GamePlayAnimationParam param = GamePlayAnimationParam::BuiltIn();
    Decode(in, param, "");
    return param;
}

std::string SerializeGamePlayTuning(const GamePlayAnimationParam& param) {
    GamePlayAnimationParam copy = param;
    // dump(2) puts each array element on its own line; the loop below joins the arrays that hold
    // numbers alone. The text must stay alive and unchanged, as the match iterators point into it.
    const std::string indented = Encode(copy).dump(2);
    // A vector, a colour or a curve key on one line: "[0.5, 0, 46]".
    static const std::regex NUMBERS(R"(\[\s*(-?[0-9][-+0-9.e]*(?:,\s*-?[0-9][-+0-9.e]*)*)\s*\])");
    std::string out;
    auto from = indented.cbegin();
    // Copies the text between matches as it is and rewrites each match, so a 30 and a 40 on
    // separate lines become "[30, 40]". An array of arrays does not match itself, only its inner
    // arrays do, so a curve keeps one key per line.
    for (std::sregex_iterator it(indented.begin(), indented.end(), NUMBERS), end; it != end; ++it) {
        out.append(from, (*it)[0].first);
        std::string numbers = (*it)[1].str();
        out += '[' + std::regex_replace(numbers, std::regex(R"(,\s*)"), ", ") + ']';
        from = (*it)[0].second;
    }
    // The text after the last match, or all of it when nothing matched.
    out.append(from, indented.cend());
    return out + "\n";
}

} // namespace merrowin
