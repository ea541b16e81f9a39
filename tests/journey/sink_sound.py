#!/usr/bin/env python3
"""What reaches the PulseAudio null sink, heard at its monitor with parec.

  sink_sound.py heard SECONDS          exit 0 once the sink carries sound within SECONDS
  sink_sound.py peak SECONDS           prints the loudest sample over SECONDS (0 to 32767)
  sink_sound.py time-to-sound CMD...  starts CMD and prints the seconds from its start to the
                                      first sound at the sink (CMD is left running; its pid is
                                      printed on the second line)
"""
import array
import subprocess
import sys
import time

LOUD = 1000          # of 32767: well above the null sink's silence of zeros
CHUNK = 441 * 2 * 2  # 10 ms of 16-bit stereo at 44.1 kHz


def listen():
    return subprocess.Popen(["parec", "--device=nullsink.monitor", "--raw", "--format=s16le",
                             "--rate=44100", "--channels=2", "--latency-msec=10"],
                            stdout=subprocess.PIPE)


def wait_for_sound(recorder, deadline):
    while time.monotonic() < deadline:
        data = recorder.stdout.read(CHUNK)
        if not data:
            return False
        samples = array.array("h", data[: len(data) // 2 * 2])
        if samples and max(abs(s) for s in samples) > LOUD:
            return True
    return False


def peak(recorder, seconds):
    loudest = 0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        data = recorder.stdout.read(CHUNK)
        if not data:
            break
        samples = array.array("h", data[: len(data) // 2 * 2])
        if samples:
            loudest = max(loudest, max(abs(s) for s in samples))
    return loudest


def main():
    mode = sys.argv[1]
    recorder = listen()
    try:
        if mode == "peak":
            print(peak(recorder, float(sys.argv[2])))
            return 0
        if mode == "heard":
            return 0 if wait_for_sound(recorder, time.monotonic() + float(sys.argv[2])) else 1
        started = time.monotonic()
        player = subprocess.Popen(sys.argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for_sound(recorder, started + 60):
            player.kill()
            return 1
        print(f"{time.monotonic() - started:.3f}")
        print(player.pid)
        return 0
    finally:
        recorder.kill()
        recorder.wait()


sys.exit(main())
