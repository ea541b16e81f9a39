// A shared library that is not a component library: it exports none of the entry points.
extern "C" __attribute__((visibility("default"))) int notAComponent() { return 42; }
