#include "engine/core/App.h"
#include "scenes/SceneRegistry.h"

int main() {
    engine::App app;
    hexfall::scenes::RegisterAll();
    app.RunFixed(1, 1.f / 60.f);
    return 0;
}
