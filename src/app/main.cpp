#include "app/app.h"

int main() {
    return vek::App().run(vek::systemPorts());
}
