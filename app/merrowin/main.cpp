// merrowin: the game.
#include <cstdio>

int main() {
    std::puts("merrowin");
    return 0;
}
