#include <cstdio>

#include "Version.h"

int main() {
    std::printf("restaurant %s\n", RESTAURANT_VERSION);
    return 0;
}
