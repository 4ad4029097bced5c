#include "app/PatternCheckCommand.h"

namespace zuli::app {

int RunPatternCheck(const AppOptions& /*options*/, std::FILE* out) {
    std::fprintf(out, "pattern check: not built yet\n");
    return 1;
}

}  // namespace zuli::app
