#pragma once

#include "services/analytics/AnalyticsField.h"

namespace zuli {

// One parameter of an analytics event: a name and a text, a 64-bit whole number or a number.
using AnalyticsParameter = services::AnalyticsField;

}  // namespace zuli
