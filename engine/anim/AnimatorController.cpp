/*
 * Turns a controller's JSON text into an AnimatorController whose names are already resolved to
 * indices, or into an error that says where the text is wrong. ParseAnimatorController hands the
 * document to a ControllerParser, which fills parameters, clips, skins, states and transitions in
 * that order, since later parts look up earlier ones. The small readers check each value's type
 * and throw a ParseError at the first fault. That error is caught in one place and becomes a
 * failed result, so a half-filled controller isn't returned.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

// Hashes byte by byte; the multiplication wraps at 32 bits, as the algorithm needs. The cast to
// uint8_t keeps bytes above 127 from being sign-extended into the upper bits. The result may be
// negative: "a" gives 0xE40C292C, which is -468965076, so the sign can't be used to mark a missing
// id.
int32_t AnimatorStringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

// Compares hashes alone. The first match is the only one in a parsed controller, because
// ParseParameters refuses a second parameter with the same hash. Gives -1 for an unknown one.
int AnimatorController::FindParameter(int32_t hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// The index found here is what transitions and the default state store, so states must not be
// reordered after parsing.
int AnimatorController::FindState(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Skins carry no hash, so the name itself is compared, case included; -1 when there is none.
int AnimatorController::FindSkin(std::string_view name) const {
    for (size_t i = 0; i < skins.size(); ++i)
        if (skins[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

using Json = nlohmann::ordered_json;

// Parse failures carry their message up to the one place that adds the controller's path.
struct ParseError {
    // The place and the complaint, as in "clip 'walk' field 'fps': expected a number above 0".
    std::string text;
};

// Being noreturn, it lets Property and Condition end on a call to it without returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    throw ParseError{where + ": " + message};
}

// The finite test comes after narrowing to float, so a number that fits a double but not a float,
// such as 1e39, is refused too. Whole numbers are accepted.
float Number(const Json& j, const std::string& where) {
    const float f = j.is_number() ? static_cast<float>(j.get<double>()) : 0;
    if (!j.is_number() || !std::isfinite(f)) Fail(where, "expected a number");
    return f;
}

// Strict on purpose of type: 0, 1 and "true" are refused, not converted.
bool Boolean(const Json& j, const std::string& where) {
    if (!j.is_boolean()) Fail(where, "expected true or false");
    return j.get<bool>();
}

// Returns a reference into the JSON value, not a copy, so it holds only while that value lives;
// whatever goes into the controller is copied from it.
const std::string& TextOf(const Json& j, const std::string& where) {
    if (!j.is_string()) Fail(where, "expected a text");
    return j.get_ref<const std::string&>();
}

// Refuses misspelt keys that would otherwise be ignored and leave a default in place. It also
// establishes that j is an object, which the find and contains calls after it count on.
void OnlyKeys(const Json& j, const std::string& where, std::initializer_list<std::string_view> keys) {
    if (!j.is_object()) Fail(where, "expected an object");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (std::string_view k : keys) known = known || key == k;
        if (!known) Fail(where, "unknown key '" + key + "'");
    }
}

// Matches the whole text exactly; "scale" and "scale.x" are separate properties, not a prefix and
// its part.
CurveProperty Property(const std::string& name, const std::string& where) {
    static const std::pair<const char*, CurveProperty> names[] = {
        {"position.x", CurveProperty::PositionX}, {"position.y", CurveProperty::PositionY},
        {"rotation", CurveProperty::Rotation},    {"scale", CurveProperty::Scale},
        {"scale.x", CurveProperty::ScaleX},       {"scale.y", CurveProperty::ScaleY},
    };
    for (const auto& [text, property] : names)
        if (name == text) return property;
    Fail(where, "unknown property '" + name + "'");
}

// Builds one clip, keeping the struct's defaults for absent keys. The length is the longer of the
// frames' time and the latest curve end, unless "length" is given: 6 frames at 12 fps last 0.5 s,
// a curve ending at 0.8 makes it 0.8, and "length": 0.3 then sets 0.3, although that is shorter.
AnimationClip ParseClip(const std::string& name, const Json& j) {
    const std::string where = "clip '" + name + "'";
    OnlyKeys(j, where, {"frames", "fps", "loop", "length", "curves"});
    AnimationClip clip;
    clip.name = name;
    if (auto it = j.find("frames"); it != j.end()) {
        if (!it->is_array()) Fail(where + " field 'frames'", "expected a list of sprite names");
        for (const Json& f : *it) clip.frames.push_back(TextOf(f, where + " field 'frames'"));
    }
    if (auto it = j.find("fps"); it != j.end()) {
        clip.fps = Number(*it, where + " field 'fps'");
        // Zero must be refused before the frame count is divided by fps below.
        if (clip.fps <= 0) Fail(where + " field 'fps'", "expected a number above 0");
    }
    if (auto it = j.find("loop"); it != j.end()) clip.loop = Boolean(*it, where + " field 'loop'");
    float longest = clip.frames.empty() ? 0 : static_cast<float>(clip.frames.size()) / clip.fps;
    if (auto it = j.find("curves"); it != j.end()) {
        if (!it->is_array()) Fail(where + " field 'curves'", "expected a list");
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& c = (*it)[i];
            const std::string at = where + " curve " + std::to_string(i + 1);
            OnlyKeys(c, at, {"property", "smooth", "keys"});
            ClipCurve curve;
            if (!c.contains("property")) Fail(at, "expected a \"property\"");
            curve.property = Property(TextOf(c["property"], at + " field 'property'"), at);
            const bool smooth = c.contains("smooth") && Boolean(c["smooth"], at + " field 'smooth'");
            std::vector<Keyframe> keys;
            const auto k = c.find("keys");
            if (k == c.end() || !k->is_array() || k->empty()) Fail(at + " field 'keys'", "expected [[time, value], ...]");
            for (const Json& key : *k) {
                if (!key.is_array() || key.size() != 2) Fail(at + " field 'keys'", "expected [[time, value], ...]");
                const Keyframe kf{Number(key[0], at + " field 'keys'"), Number(key[1], at + " field 'keys'")};
                // AnimationCurve::Evaluate searches forward and relies on ascending times. Equal
                // times pass and make a jump: with keys [0.5, 0] and [0.5, 1] the value is 0 up to
                // 0.5 and starts from 1 just after it.
                if (!keys.empty() && kf.time < keys.back().time) Fail(at + " field 'keys'", "times must not go back");
                keys.push_back(kf);
            }
            curve.curve = AnimationCurve(std::move(keys), smooth);
            // The duration is the last key's time, which is the greatest since the times don't go
            // back.
            if (curve.curve.duration() > longest) longest = curve.curve.duration();
            clip.curves.push_back(std::move(curve));
        }
    }
    clip.length = longest;
    if (auto it = j.find("length"); it != j.end()) {
        clip.length = Number(*it, where + " field 'length'");
        if (clip.length < 0) Fail(where + " field 'length'", "expected a number from 0");
    }
    return clip;
}

// Writes straight into the controller it is given, which must start empty and outlive the parser.
// When a check throws, the parts filled so far stay in it, so the caller has to drop it.
class ControllerParser {
public:
    explicit ControllerParser(AnimatorController& c) : c_(c) {}

    // The order matters: skins build their paths from the clips, states look up clips, and
    // conditions look up parameters. Moving a step ahead of what it reads would turn valid names
    // into "unknown" errors or leave the path lists empty.
    void Parse(const Json& j) {
        OnlyKeys(j, "controller", {"parameters", "skins", "defaultSkin", "clips", "defaultState", "states", "anyState"});
        ParseParameters(j);
        ParseClips(j);
        ParseSkins(j);
        const auto states = j.find("states");
        if (states == j.end() || !states->is_array() || states->empty())
            Fail("field 'states'", "expected a list of at least one state");
        for (const Json& s : *states) AddState(s);
        // Transitions after every state exists, so they may lead to states further down.
        for (size_t i = 0; i < states->size(); ++i) {
            // Entry i of the list and c_.states[i] are the same state, because AddState appends
            // exactly one or throws.
            const Json& s = (*states)[i];
            const std::string where = "state '" + c_.states[i].name + "'";
            if (auto t = s.find("transitions"); t != s.end()) c_.states[i].transitions = Transitions(*t, where, false);
        }
        if (auto it = j.find("anyState"); it != j.end()) c_.anyState = Transitions(*it, "anyState", true);
        // Looked up once all states exist, so it may name any of them. Without the key the
        // controller keeps the value it was made with.
        if (auto it = j.find("defaultState"); it != j.end()) {
            c_.defaultState = c_.FindState(AnimatorStringToHash(TextOf(*it, "field 'defaultState'")));
            if (c_.defaultState < 0) Fail("field 'defaultState'", "unknown state '" + it->get<std::string>() + "'");
        }
    }

private:
    // A parameter's index is its place in the file, as ordered_json keeps the order of keys.
    // Conditions store that index.
    void ParseParameters(const Json& j) {
        const auto it = j.find("parameters");
        if (it == j.end()) return;
        if (!it->is_object()) Fail("field 'parameters'", "expected an object of names and types");
        for (const auto& [name, type] : it->items()) {
            const std::string where = "parameter '" + name + "'";
            const std::string& t = TextOf(type, where);
            AnimatorParameter p{name, AnimatorStringToHash(name), AnimatorParameterType::Trigger};
            if (t == "trigger") p.type = AnimatorParameterType::Trigger;
            else if (t == "bool") p.type = AnimatorParameterType::Bool;
            else if (t == "float") p.type = AnimatorParameterType::Float;
            else if (t == "int") p.type = AnimatorParameterType::Int;
            else Fail(where, "expected trigger, bool, float or int");
            // Parameters are looked up by hash only, so two names that collide couldn't be told
            // apart later.
            if (c_.FindParameter(p.hash) >= 0) Fail(where, "has the same id as another parameter");
            c_.parameters.push_back(std::move(p));
        }
    }

    void ParseClips(const Json& j) {
        const auto it = j.find("clips");
        if (it == j.end()) return;
        if (!it->is_object()) Fail("field 'clips'", "expected an object of clips by name");
        int frames = 0;
        for (const auto& [name, clip] : it->items()) {
            c_.clips.push_back(ParseClip(name, clip));
            // A running sum of the frames in earlier clips: clips of 4, 0 and 6 frames start at 0,
            // 4 and 4. Frame 2 of the third clip is then entry 4 + 2 = 6 of any skin's paths,
            // which ParseSkins fills in the same clip and frame order.
            c_.clipFrameStart.push_back(frames);
            frames += static_cast<int>(c_.clips.back().frames.size());
        }
    }

    // A path is folder and frame name joined with nothing between, so a folder brings its own
    // slash: "cat/" and "walk1" make "cat/walk1". Must run after ParseClips, or the path lists
    // come out empty.
    void ParseSkins(const Json& j) {
        if (auto it = j.find("skins"); it != j.end()) {
            if (!it->is_object() || it->empty()) Fail("field 'skins'", "expected an object of skin folders by name");
            for (const auto& [name, folder] : it->items())
                c_.skins.push_back({name, TextOf(folder, "skin '" + name + "'"), {}});
        } else {
            // Without "skins" one skin is still added, so there is a path list to take the frames
            // from and index 0 is valid.
            c_.skins.push_back({"", "", {}});
        }
        // Every frame's path in every skin, made once, so a playing animator never builds text.
        for (AnimatorSkin& skin : c_.skins)
            for (const AnimationClip& clip : c_.clips)
                for (const std::string& frame : clip.frames) skin.paths.push_back(skin.folder + frame);
        // Needs the finished list, as the name is turned into an index into it.
        if (auto it = j.find("defaultSkin"); it != j.end()) {
            c_.defaultSkin = c_.FindSkin(TextOf(*it, "field 'defaultSkin'"));
            if (c_.defaultSkin < 0) Fail("field 'defaultSkin'", "unknown skin '" + it->get<std::string>() + "'");
        }
    }

    // Appends a state without its transitions, which Parse adds later. The name is read first so
    // that the later messages can use it; until then a state is named by its place, counted from
    // 1.
    void AddState(const Json& s) {
        if (!s.is_object() || !s.contains("name")) Fail("state " + std::to_string(c_.states.size() + 1), "expected a \"name\"");
        AnimatorState state;
        state.name = TextOf(s["name"], "state " + std::to_string(c_.states.size() + 1) + " field 'name'");
        state.hash = AnimatorStringToHash(state.name);
        const std::string where = "state '" + state.name + "'";
        OnlyKeys(s, where, {"name", "clip", "speed", "transitions"});
        // Compares hashes, so a different name with the same hash is refused as well.
        if (c_.FindState(state.hash) >= 0) Fail(where, "appears twice");
        // A state may go without a clip; its index then keeps its initial negative value, the same
        // value that marks an unknown name in the check below.
        if (auto it = s.find("clip"); it != s.end()) {
            const std::string& clip = TextOf(*it, where + " field 'clip'");
            for (size_t i = 0; i < c_.clips.size(); ++i)
                if (c_.clips[i].name == clip) state.clip = static_cast<int>(i);
            if (state.clip < 0) Fail(where, "unknown clip '" + clip + "'");
        }
        // Any finite number passes, zero and negative ones included.
        if (auto it = s.find("speed"); it != s.end()) state.speed = Number(*it, where + " field 'speed'");
        c_.states.push_back(std::move(state));
    }

    // Reads the list of one state or of the any-state block, keeping the file's order. The targets
    // are turned into indices here, so every state must have been added first.
    std::vector<AnimatorTransition> Transitions(const Json& list, const std::string& owner, bool anyState) {
        if (!list.is_array()) Fail(owner + " field 'transitions'", "expected a list");
        std::vector<AnimatorTransition> out;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& t = list[i];
            const std::string where = owner + " transition " + std::to_string(i + 1);
            OnlyKeys(t, where, {"to", "exitTime", "trigger", "conditions", "canTransitionToSelf"});
            AnimatorTransition tr;
            if (!t.contains("to")) Fail(where, "expected \"to\" with a state name");
            const std::string& to = TextOf(t["to"], where + " field 'to'");
            tr.to = c_.FindState(AnimatorStringToHash(to));
            if (tr.to < 0) Fail(where, "unknown state '" + to + "'");
            if (auto it = t.find("exitTime"); it != t.end()) {
                if (anyState) Fail(where, "any-state transitions have no exit time");
                tr.exitTime = Number(*it, where + " field 'exitTime'");
                // A negative exit time is how a transition without one is marked, as the test
                // further down shows, so the file may not give one.
                if (tr.exitTime < 0) Fail(where + " field 'exitTime'", "expected a number from 0");
            }
            if (auto it = t.find("canTransitionToSelf"); it != t.end())
                tr.canTransitionToSelf = Boolean(*it, where + " field 'canTransitionToSelf'");
            // "trigger" is shorthand for a condition: "trigger": "hit" is wrapped as {"trigger":
            // "hit"} and goes through the same checks. It may stand beside "conditions" and then
            // comes first in the list.
            if (auto it = t.find("trigger"); it != t.end())
                tr.conditions.push_back(Condition(Json{{"trigger", *it}}, where));
            if (auto it = t.find("conditions"); it != t.end()) {
                if (!it->is_array()) Fail(where + " field 'conditions'", "expected a list");
                for (const Json& c : *it) tr.conditions.push_back(Condition(c, where));
            }
            // Without either it would be taken on every frame.
            if (tr.conditions.empty() && tr.exitTime < 0) Fail(where, "needs a condition or an exit time");
            out.push_back(std::move(tr));
        }
        return out;
    }

    // The first of the four kind keys present decides how the object is read. A second kind key,
    // such as "bool" beside "trigger", is then refused by that kind's OnlyKeys call.
    AnimatorCondition Condition(const Json& c, const std::string& where) {
        if (!c.is_object()) Fail(where, "expected a condition object");
        static const std::pair<const char*, AnimatorParameterType> kinds[] = {
            {"trigger", AnimatorParameterType::Trigger},
            {"bool", AnimatorParameterType::Bool},
            {"float", AnimatorParameterType::Float},
            {"int", AnimatorParameterType::Int},
        };
        for (const auto& [key, type] : kinds) {
            const auto it = c.find(key);
            if (it == c.end()) continue;
            const std::string& name = TextOf(*it, where + " field '" + key + "'");
            AnimatorCondition cond;
            cond.parameter = c_.FindParameter(AnimatorStringToHash(name));
            if (cond.parameter < 0) Fail(where, "unknown parameter '" + name + "'");
            // The key must agree with the declared type, so a float parameter can't be tested
            // under "int".
            if (c_.parameters[static_cast<size_t>(cond.parameter)].type != type)
                Fail(where, "parameter '" + name + "' is not a " + key);
            switch (type) {
                case AnimatorParameterType::Trigger:
                    OnlyKeys(c, where, {"trigger"});
                    cond.mode = ConditionMode::If;
                    break;
                case AnimatorParameterType::Bool:
                    OnlyKeys(c, where, {"bool", "is"});
                    // The || binds before the ?:, so a missing "is" counts as true: {"bool":
                    // "grounded"} gives If, and adding "is": false gives IfNot.
                    cond.mode = !c.contains("is") || Boolean(c["is"], where + " field 'is'") ? ConditionMode::If
                                                                                              : ConditionMode::IfNot;
                    break;
                case AnimatorParameterType::Float:
                case AnimatorParameterType::Int: {
                    const bool isInt = type == AnimatorParameterType::Int;
                    // Equality is offered for ints only; "equals" on a float fails here as an
                    // unknown key.
                    if (isInt) OnlyKeys(c, where, {"int", "greater", "less", "equals", "notEquals"});
                    else OnlyKeys(c, where, {"float", "greater", "less"});
                    static const std::pair<const char*, ConditionMode> modes[] = {
                        {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
                        {"equals", ConditionMode::Equals},   {"notEquals", ConditionMode::NotEquals}};
                    int found = 0;
                    for (const auto& [m, mode] : modes) {
                        if (!c.contains(m)) continue;
                        cond.mode = mode;
                        cond.threshold = Number(c[m], where + " field '" + m + "'");
                        ++found;
                    }
                    // A condition holds a single mode and threshold. No comparison leaves found at
                    // 0, and "greater" with "less" in one object makes it 2; both are refused.
                    if (found != 1) Fail(where, "expected one comparison for '" + name + "'");
                    break;
                }
            }
            return cond;
        }
        // Reached when the object has none of the four kind keys.
        Fail(where, "expected a trigger, bool, float or int condition");
    }

    AnimatorController& c_;
};

}  // namespace

// Reports bad text through the result instead of an exception, with the path put in front of the
// message. Only parse and JSON errors are caught; others, such as running out of memory, pass to
// the caller.
TemplateResult<AnimatorControllerPtr> ParseAnimatorController(std::string_view path, std::string_view json) {
    auto controller = std::make_shared<AnimatorController>();
    controller->path = path;
    try {
        // The last two arguments turn exceptions on, which the catch below depends on, and let the
        // file contain comments.
        const Json j = Json::parse(json.begin(), json.end(), nullptr, true, true);
        ControllerParser(*controller).Parse(j);
    } catch (const ParseError& e) {
        return TemplateResult<AnimatorControllerPtr>::Fail(std::string(path) + ": " + e.text);
    } catch (const Json::exception& e) {
        return TemplateResult<AnimatorControllerPtr>::Fail(std::string(path) + ": not valid JSON: " + e.what());
    }
    return TemplateResult<AnimatorControllerPtr>::Ok(std::move(controller));
}

}  // namespace engine
