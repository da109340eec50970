"""Order delivery and full sync between tablebee-device processes over a local hive-server.

Order delivery: the waiter's device places orders at a steady rate; for each, the time from
just before the waiter's addBill to the kitchen's onOrderMade (both stamped by the devices on
the same clock). Full sync: two devices seeded with the same large restaurant answer the request of a fresh
device, and of one that holds the dishes and their photos already; with answers in parts and
in the single-message form of earlier devices: wall time until the requester stored every dish
and bill, its peak memory (VmHWM), the longest pause of its event loop and the bytes the server
wrote meanwhile (what it relayed, from /proc/PID/io).
"""
import argparse
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

APP_KEY = "4c6f7265-6d20-4970-7375-6d2064616e63"
SECRET = "tb7f3k9q2m8x4"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Device:
    def __init__(self, binary, folder, port, role, passphrase="Wexo"):
        os.makedirs(folder, exist_ok=True)
        base = f"http://127.0.0.1:{port}"
        with open(os.path.join(folder, "settings.json"), "w") as f:
            json.dump({"roomApiBaseUrl": base + "/api/", "signalingHost": "127.0.0.1", "signalingScheme": "http",
                       "signalingPort": port, "publicIpJsonUrl": base + "/ip?format=json",
                       "publicIpTextUrl": base + "/ip", "syncPassPhrase": passphrase}, f)
        self.log = open(os.path.join(folder, "device.log"), "w")
        env = dict(os.environ) if os.environ.get("TABLEBEE_BENCH_LOGS") else dict(os.environ, QT_LOGGING_RULES="tablebee.*.info=false;tablebee.*.debug=false")
        self.proc = subprocess.Popen([binary, "--data-dir", folder, "--role", role], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1, env=env)
        started = self.read()
        assert started.get("ok"), started

    def read(self):
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("device ended")
        return json.loads(line)

    def send(self, **command):
        self.proc.stdin.write(json.dumps(command) + "\n")
        answer = self.read()
        if not answer.get("ok"):
            raise RuntimeError(f"{command['cmd']}: {answer}")
        return answer

    def wait(self, timeout_ms=60000, poll_ms=20, **until):
        return self.send(cmd="wait", until=until, timeoutMs=timeout_ms, pollMs=poll_ms)

    def vmhwm_mb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return 0.0

    def quit(self):
        try:
            self.proc.stdin.write('{"cmd":"quit"}\n')
            self.proc.stdin.close()
            self.proc.wait(30)
        except Exception:
            self.proc.kill()


def start_server(build, work, limits=None, stun_url="stun:127.0.0.1:3478"):
    """A hive-server on a free loopback port, configured in `work`; returns (process, port)."""
    port = free_port()
    config = {"listen": {"address": "127.0.0.1", "port": port}, "publicHost": "127.0.0.1",
              "publicPath": "/hive/socket.io", "stunUrl": stun_url,
              "appKeys": [{"key": APP_KEY, "secret": SECRET, "owner": "bench"}]}
    if limits:
        config["limits"] = limits
    with open(os.path.join(work, "server.json"), "w") as f:
        json.dump(config, f)
    server = subprocess.Popen([os.path.join(build, "src/server/hive-server"), "--config",
                               os.path.join(work, "server.json")], stderr=open(os.path.join(work, "server.log"), "w"))
    time.sleep(0.5)
    return server, port


def percentile(values, p):
    values = sorted(values)
    k = max(0, min(len(values) - 1, int(round(p / 100 * (len(values) - 1)))))
    return values[k]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--orders", type=int, default=500)
    ap.add_argument("--interval-ms", type=float, default=20.0)
    ap.add_argument("--stored-bills", type=int, default=0,
                    help="bills both devices hold before the orders are placed")
    ap.add_argument("--no-full-sync", action="store_true", help="measure order delivery only")
    ap.add_argument("--no-orders", action="store_true", help="measure the full sync only")
    ap.add_argument("--sync-form", choices=["parts", "whole", "both"], default="both",
                    help="answers in parts, in one message each (the earlier form), or both side by side")
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="tablebee-bench-")
    server, port = start_server(args.build, work, limits={"messagesPerSecond": 10000, "messageBurst": 20000})
    binary = os.path.join(args.build, "src/device/tablebee-device")
    devices = []
    try:
        # --- order delivery -----------------------------------------------------------------
        if not args.no_orders:
            waiter = Device(binary, os.path.join(work, "waiter"), port, "waiter")
            kitchen = Device(binary, os.path.join(work, "kitchen"), port, "cook")
            devices += [waiter, kitchen]
            for d in (waiter, kitchen):
                d.wait(connected=True, peers=1)
            if args.stored_bills:
                for d in (waiter, kitchen):
                    d.send(cmd="seed", dishes=20, bills=args.stored_bills, prefix="P")
                # Both devices read the seeded bills into their lists once; the orders start after.
                time.sleep(3)
            waiter.send(cmd="addCategory", name="Drinks")
            waiter.send(cmd="addDish", name="Tea", category="Drinks", price=2.5)
            kitchen.wait(dishes=1 + (20 if args.stored_bills else 0))
            started = {}
            next_at = time.monotonic()
            for i in range(args.orders):
                a = waiter.send(cmd="order", table=str(1 + i % 20), items=[{"dish": "Tea", "count": 1 + i % 3}])
                started[a["orderNumber"]] = a["startedUs"]
                next_at += args.interval_ms / 1000
                pause = next_at - time.monotonic()
                if pause > 0:
                    time.sleep(pause)
            kitchen.wait(event={"name": "orderMade", "count": args.orders}, timeout_ms=120000)
            events = kitchen.send(cmd="events")["events"]
            latencies = [(e["atUs"] - started[e["detail"]]) / 1000 for e in events
                         if e["event"] == "orderMade" and e["detail"] in started]
            print(f"order delivery over {len(latencies)} orders every {args.interval_ms:.0f} ms "
                  f"with {args.stored_bills} bills stored: "
                  f"p50 {percentile(latencies, 50):.2f} ms, p99 {percentile(latencies, 99):.2f} ms, "
                  f"max {max(latencies):.2f} ms")
            for d in devices:
                d.quit()
            devices.clear()
        if args.no_full_sync:
            return 0

        # --- full sync ----------------------------------------------------------------------
        a = Device(binary, os.path.join(work, "a"), port, "casher")
        b = Device(binary, os.path.join(work, "b"), port, "admin")
        devices += [a, b]
        t0 = time.monotonic()
        for d in (a, b):
            d.send(cmd="seed", dishes=200, bills=20000, photoBytes=150000)
        print(f"seeded two devices with 200 dishes (150 KB photos) and 20,000 bills in {time.monotonic() - t0:.1f} s")
        forms = ["parts", "whole"] if args.sync_form == "both" else [args.sync_form]
        for form in forms:
            for holder in (False, True):
                full_sync(binary, work, port, server, a, b, form, holder)
    finally:
        for d in devices:
            d.quit()
        server.terminate()
        server.wait(10)
        if os.environ.get("TABLEBEE_BENCH_KEEP"):
            print("files kept in", work)
        else:
            shutil.rmtree(work, ignore_errors=True)


def written_bytes(port):
    """Bytes the server sent so far on the connections open now (the kernel's count per TCP
    socket; its writes are gathered socket writes, which the process's own I/O counters miss)."""
    out = subprocess.run(["ss", "-tinH", "state", "established", f"( sport = :{port} )"],
                         capture_output=True, text=True).stdout
    return sum(int(w.split(":")[1]) for w in out.split() if w.startswith("bytes_sent:"))


def full_sync(binary, work, port, server, a, b, form, holder):
    """One device asks a and b for their data; `form` "parts" or "whole" (the single-message
    answer of earlier devices); `holder`: it holds the 200 dishes with their photos already."""
    name = f"{form}-{'holder' if holder else 'fresh'}"
    requester = Device(binary, os.path.join(work, name), port, "waiter")
    try:
        if holder:
            requester.send(cmd="seed", dishes=200, bills=0, photoBytes=150000)
        for d in (a, b, requester):
            d.wait(connected=True, peers=2)
        # Asked as soon as the device is in the room: its catch-up gives way to the full sync.
        base_mb = requester.vmhwm_mb()
        requester.send(cmd="resetStall")
        relayed0 = written_bytes(port)
        t0 = time.monotonic()
        assert requester.send(cmd="sync", parts=(form == "parts"))["requested"]
        requester.wait(event={"name": "syncCompleted"}, timeout_ms=300000)
        first_round = time.monotonic() - t0
        requester.wait(bills=20000, dishes=200, timeout_ms=300000, poll_ms=50)
        wall = time.monotonic() - t0
        relayed = written_bytes(port) - relayed0
        status = requester.send(cmd="status")
        progress = status.get("syncProgress", {})
        who = "a device that holds the photos" if holder else "a fresh device"
        print(f"full sync ({form} form) to {who} from two devices: {wall:.2f} s wall until all dishes and bills "
              f"were stored (request ended after {first_round:.2f} s), requester peak memory "
              f"{requester.vmhwm_mb():.0f} MB (before: {base_mb:.0f} MB), longest event-loop pause "
              f"{status['longestStallMs']} ms, server wrote {relayed / 1e6:.1f} MB"
              + (f", {progress.get('parts')} parts" if form == "parts" else ""))
    finally:
        requester.quit()
        time.sleep(1)


if __name__ == "__main__":
    sys.exit(main())
