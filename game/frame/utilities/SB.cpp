#include "game/frame/utilities/SB.h"

#include "engine/platform/Logger.h"

namespace zuli {
namespace {

struct Builder {
    std::array<std::string, SB::kRing> ring;
    size_t next = 0;
    engine::Logger* logger = nullptr;
    std::string error;
};

Builder& Shared() {
    static Builder builder;
    return builder;
}

bool PointsInto(std::string_view text, const std::string& buffer) {
    if (text.empty()) return false;
    const char* begin = buffer.data();
    return text.data() >= begin && text.data() < begin + buffer.capacity();
}

// The next buffer of the ring, unless one of the texts still reads from it: then a later one.
// Null when every buffer is in use (more arguments than the ring holds).
template <class Uses>
std::string* NextBuffer(Uses&& uses) {
    Builder& builder = Shared();
    for (size_t tries = 0; tries < SB::kRing; ++tries) {
        std::string& buffer = builder.ring[builder.next];
        builder.next = (builder.next + 1) % SB::kRing;
        if (!uses(buffer)) return &buffer;
    }
    return nullptr;
}

// `build` writes into a fresh buffer; the result lands in the ring.
template <class Uses, class Build>
const std::string& Produce(Uses&& uses, Build&& build) {
    if (std::string* target = NextBuffer(uses)) {
        target->clear();
        build(*target);
        return *target;
    }
    // Rare: every buffer is an argument. Build aside, then overwrite the oldest one.
    std::string spare;
    build(spare);
    Builder& builder = Shared();
    std::string& buffer = builder.ring[builder.next];
    builder.next = (builder.next + 1) % SB::kRing;
    buffer = std::move(spare);
    return buffer;
}

bool UsesBuffer(std::span<const FormatArg> args, const std::string& buffer) {
    for (const FormatArg& arg : args)
        if (arg.GetKind() == FormatArg::Kind::Text && PointsInto(arg.Text(), buffer)) return true;
    return false;
}

}  // namespace

void SB::SetLogger(engine::Logger* logger) { Shared().logger = logger; }

const std::string& SB::StrArgs(std::span<const FormatArg> args) {
    return Produce([&](const std::string& buffer) { return UsesBuffer(args, buffer); },
                   [&](std::string& out) {
                       for (const FormatArg& arg : args) CSharpFormat::AppendDefault(out, arg);
                   });
}

const std::string& SB::FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    Builder& builder = Shared();
    return Produce(
        [&](const std::string& buffer) {
            return PointsInto(format, buffer) || UsesBuffer(args, buffer);
        },
        [&](std::string& out) {
            if (!CSharpFormat::AppendComposite(out, format, args, builder.error) && builder.logger)
                builder.logger->Error("SB.FormatStr: ", builder.error);
        });
}

}  // namespace zuli
