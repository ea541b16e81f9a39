// What the MP3 window's file list costs on the GUI thread for a folder of 100,000 songs: moving
// it there (setPath) and reading the folder again (Refresh). Beside it, the same work done the
// way the list did it before (Qt's folder listing, sorted by locale, into the list widget), for
// comparison on the same machine and folder. Run: build/bench/file_list_bench
#include "comctl/comctl.h"
#include "forms/forms.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int FileCount = 100000;

// Songs in mixed case, a few that are not songs, created once for every benchmark.
QString bigFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        const QByteArray root = QFile::encodeName(dir.path());
        for (int i = 0; i < FileCount; ++i) {
            const QByteArray name = root + (i % 3 == 0 ? "/Track " : "/song ") +
                                    QByteArray::number(i * 7919 % FileCount) +
                                    (i % 50 == 0 ? ".txt"
                                     : i % 2     ? ".mp3"
                                                 : ".MP3");
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd >= 0) ::close(fd);
        }
        return true;
    }();
    (void)made;
    return dir.path();
}

class Songs : public forms::Form {
public:
    comctl::FileListBox file{this, {.left = 0, .top = 0, .width = 3015, .height = 7695}};
    Songs() { file.setPattern("*.mp3"); }
};

void SetPath(benchmark::State& state) {
    const QString folder = bigFolder();
    auto& window = forms::the<Songs>();
    for (auto _ : state) {
        window.file.setPath(QStringLiteral("/"));
        window.file.setPath(folder);
    }
    state.counters["files_listed"] = window.file.ListCount();
}
BENCHMARK(SetPath)->Unit(benchmark::kMillisecond)->Iterations(5);

void Refresh(benchmark::State& state) {
    auto& window = forms::the<Songs>();
    window.file.setPath(bigFolder());
    window.file.setListIndex(-1);
    for (auto _ : state) window.file.Refresh();
    state.counters["files_listed"] = window.file.ListCount();
}
BENCHMARK(Refresh)->Unit(benchmark::kMillisecond)->Iterations(5);

// The list's former way, for comparison.
void FormerQtListing(benchmark::State& state) {
    const QString folder = bigFolder();
    QListWidget list;
    list.setUniformItemSizes(true);
    qsizetype listed = 0;
    for (auto _ : state) {
        QDir dir(folder);
        dir.setNameFilters({QStringLiteral("*.mp3")});
        dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
        dir.setSorting(QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
        const QStringList names = dir.entryList();
        list.clear();
        list.addItems(names);
        listed = names.size();
    }
    state.counters["files_listed"] = static_cast<double>(listed);
}
BENCHMARK(FormerQtListing)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::destroyAllWindows();
    return 0;
}
