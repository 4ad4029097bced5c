#include "server/rules/UserSaveExtras.h"

namespace zuli::server {

void FillMetaSave(const RequestContext&, Transaction&, TavorneWebApi::UserData_Response&) {}

}  // namespace zuli::server
