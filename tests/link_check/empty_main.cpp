// Nothing runs: the program exists to be linked with one whole library.
int main() {
    return 0;
}
