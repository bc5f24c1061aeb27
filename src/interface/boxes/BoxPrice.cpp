/*
 * Looks up the price component behind a reference; when there is none, the log names the caller
 * and the path, and the caller gets null.
 */
#include "interface/boxes/BoxPrice.h"

#include "engine/base/Log.h"

namespace interface {

BoxPrice* BoxPrice::Of(const engine::ObjectRef& ref, const std::string& user) {
  engine::Object* o = ref.get();
  auto* price = o ? o->getComponent<BoxPrice>() : nullptr;
  if (!price) engine::Log::error(user + ": \"" + ref.path + "\" holds no BoxPrice");
  return price;
}

}  // namespace interface
