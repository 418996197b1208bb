/*
 * Gives each object the next id and a life block that its destructor marks dead.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : instanceId_(g_nextInstanceId++), life_(std::make_shared<LifeBlock>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
