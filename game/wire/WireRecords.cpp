// Every record header compiles alone; this unit makes the library and checks that.
#include "game/wire/RequestRecords.h"
#include "game/wire/ResponseRecords.h"
#include "game/wire/ServiceRecords.h"
#include "game/wire/UserDataRecords.h"
