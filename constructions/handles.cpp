#include "constructions/handles.h"

namespace constructions {

std::vector<Handle> LessonHandles(std::int32_t, int, int) { return {}; }

std::vector<Datum> LessonData(std::int32_t, int, int) { return {}; }

}  // namespace constructions
