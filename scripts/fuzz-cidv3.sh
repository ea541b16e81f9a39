#!/usr/bin/env bash
# Builds the cIDV3 fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehavior-
# Sanitizer) in its own build folder and runs it for 60 seconds (FUZZ_SECONDS) over arbitrary
# bytes loaded as an MP3 file. Exits non-zero on a crash or a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}

bash scripts/setup.sh clang-14 libclang-rt-14-dev

sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DTUNEWELL_TESTS=OFF -DTUNEWELL_FUZZ=ON >/dev/null
cmake --build "$build" --target cidv3_fuzz

# Seeds: a frame header with a "Xing" count, a tagged file, a lower-case tag and a real MP3.
corpus="$build/cidv3-corpus"
mkdir -p "$corpus"
printf '\xff\xfb\x90\x64%032d%s\x00\x00\x1a\x2b' 0 "XingXXXX" > "$corpus/xing"
{ head -c 300 /dev/zero; printf 'TAG%-30s%-30s%-30s%-4s%-30s\x11' Title Artist Album 1999 Comment; } > "$corpus/tagged"
{ head -c 20 /dev/zero; printf 'tag%-124s' x; } > "$corpus/lowercase"
if command -v ffmpeg >/dev/null; then
  ffmpeg -v error -y -f lavfi -i sine=frequency=440:duration=0.3 -c:a libmp3lame -b:a 64k \
    -metadata title=seed -f mp3 "$corpus/real" || true
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
"$build/bin/cidv3_fuzz" -max_total_time="$seconds" -max_len=12000 -timeout=10 \
  -artifact_prefix="$build/cidv3-" "$corpus"
