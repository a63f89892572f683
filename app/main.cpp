#include <cstdio>

int main() {
    std::puts("Velmora Blocks");
    return 0;
}
