"""Peer links between tablebee-device processes over a local hive-server.

Run inside a network namespace of its own (bench/webrtc/run_devices.sh does that): links gather
no loopback address, and no traffic leaves the namespace.

1. Join to link: a second device joins a room where one device waits; the time from the second
   device's join (its "connected") to the link being connected with its channel open on both
   sides. Repeated with fresh devices.
2. Ten devices in a room: one device's resident memory and thread count alone in the room, then
   with nine links open; the difference per link.
"""
import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "devices"))
from bench_devices import Device, percentile, start_server  # noqa: E402


def proc_status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def settle(pid, seconds=1.0):
    """Waits until the thread count has not changed for `seconds` (at most 10 s)."""
    end = time.monotonic() + 10
    last = proc_status(pid, "Threads")
    steady_since = time.monotonic()
    while time.monotonic() < end and time.monotonic() - steady_since < seconds:
        time.sleep(0.05)
        now = proc_status(pid, "Threads")
        if now != last:
            last, steady_since = now, time.monotonic()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--devices", type=int, default=10)
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="tablebee-links-")
    server, port = start_server(args.build, work, stun_url="stun:198.51.100.1:3478")
    binary = os.path.join(args.build, "src/device/tablebee-device")
    devices = []
    try:
        # --- join to link ---------------------------------------------------------------------
        times = []
        stalls = []
        for r in range(args.rounds):
            first = Device(binary, os.path.join(work, f"r{r}a"), port, "waiter")
            devices.append(first)
            first.wait(connected=True)
            second = Device(binary, os.path.join(work, f"r{r}b"), port, "cook")
            devices.append(second)
            second.wait(connected=True, poll_ms=5)
            t0 = time.monotonic()
            for d in (first, second):
                d.send(cmd="resetStall")
            second.wait(openLinks=1, poll_ms=5, timeout_ms=30000)
            first.wait(openLinks=1, poll_ms=5, timeout_ms=30000)
            times.append((time.monotonic() - t0) * 1000)
            stalls.append(max(d.send(cmd="status")["longestStallMs"] for d in (first, second)))
            for d in (first, second):
                d.quit()
            devices.clear()
        print(f"second device's join to its link connected with the channel open on both sides, {len(times)} rounds: "
              f"min {min(times):.0f} ms, median {percentile(times, 50):.0f} ms, max {max(times):.0f} ms; "
              f"longest event-loop pause of either device meanwhile: median {percentile(stalls, 50)} ms, max {max(stalls)} ms")

        # --- ten devices in a room ------------------------------------------------------------
        # The first link also brings GStreamer in (plugins, the DTLS certificate): measured apart
        # from the links that follow it.
        watched = Device(binary, os.path.join(work, "watched"), port, "admin")
        devices.append(watched)
        watched.wait(connected=True)
        pid = watched.proc.pid

        def sample():
            settle(pid)
            return proc_status(pid, "VmRSS"), proc_status(pid, "Threads")

        rss0, threads0 = sample()
        others = args.devices - 1
        devices.append(Device(binary, os.path.join(work, "d0"), port, "waiter"))
        watched.wait(openLinks=1, timeout_ms=30000)
        rss1, threads1 = sample()
        for i in range(1, others):
            devices.append(Device(binary, os.path.join(work, f"d{i}"), port, "waiter"))
        t0 = time.monotonic()
        watched.wait(openLinks=others, peers=others, timeout_ms=120000, poll_ms=20)
        linked_after = time.monotonic() - t0
        rss9, threads9 = sample()
        print(f"{args.devices} devices in a room, one device seen: alone {rss0 / 1024:.1f} MB, {threads0} threads; "
              f"first link +{(rss1 - rss0) / 1024:.1f} MB, +{threads1 - threads0} threads (GStreamer and the link); "
              f"each further link +{(rss9 - rss1) / (others - 1):.0f} kB, +{(threads9 - threads1) / (others - 1):.1f} threads "
              f"({others} links open {linked_after:.1f} s after the last device started)")
    finally:
        for d in devices:
            d.quit()
        server.terminate()
        server.wait(10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
