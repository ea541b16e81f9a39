// Reading the largest registry file the reader accepts, in the shapes a hostile file can take:
// many short keys, keys as deep and long as allowed, lines that do not read, and one key holding
// as many values as fit (short names, or long names that differ only at their end). Reports the
// time of one parse and the heap it holds afterwards (counter "heap_MB").
#include "com/registry.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

QByteArray filled(const QByteArray& line) {
    QByteArray text = "TUNEWELL REGISTRY 1\n";
    const qsizetype room = com::MaxRegistryFileSize - text.size() - 4;
    for (int n = 0; text.size() + line.size() + 12 < room; ++n)
        text += QByteArray(line).replace("#", QByteArray::number(n));
    return text + "END\n";
}

QByteArray filledUnderOneKey(const QByteArray& valueLine) {
    QByteArray text = filled(valueLine);
    return text.insert(text.indexOf('\n') + 1, "[one]\n");
}

QByteArray deepKeyLine() {
    QByteArray key;
    for (int level = 0; level < 32; ++level) key += (level ? "\\" : "") + QByteArray(30, 'a' + level % 26);
    return "[#" + key + "]\n";
}

void parse(benchmark::State& state, const QByteArray& text) {
    size_t heap = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        const com::RegistryData data = com::RegistryData::parse(text);
        heap = mallinfo2().uordblks - before;
        benchmark::DoNotOptimize(data.keys().size());
    }
    state.counters["heap_MB"] = double(heap) / (1024 * 1024);
    state.counters["file_KB"] = double(text.size()) / 1024;
}

void ShortKeys(benchmark::State& state) { parse(state, filled("[k#]\n")); }
void DeepLongKeys(benchmark::State& state) { parse(state, filled(deepKeyLine())); }
void BadLines(benchmark::State& state) { parse(state, filled("junk#\n")); }
void ManyValuesOneKey(benchmark::State& state) { parse(state, filledUnderOneKey("\"v#\"=\"x\"\n")); }
void LongValueNamesOneKey(benchmark::State& state) {
    parse(state, filledUnderOneKey("\"" + QByteArray(200, 'n') + "#\"=dword:00000001\n"));
}

}  // namespace

BENCHMARK(ShortKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(DeepLongKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BadLines)->Unit(benchmark::kMillisecond);
BENCHMARK(ManyValuesOneKey)->Unit(benchmark::kMillisecond);
BENCHMARK(LongValueNamesOneKey)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
