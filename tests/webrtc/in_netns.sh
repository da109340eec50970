#!/bin/sh
# Runs a command in a network namespace of its own, whose only way out is a link with a
# documentation address (198.51.100.1/24) that leads nowhere: the peer links find a
# non-loopback address to gather, and no packet leaves the machine.
# Exits 77 (ctest's "skipped") when no such namespace can be made here.
if [ "$#" -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
fi
if [ "$(id -u)" -eq 0 ]; then unshare_flags=-n; else unshare_flags=-rn; fi
if ! unshare $unshare_flags true 2>/dev/null; then
  echo "SKIP: no network namespace can be created here (unshare $unshare_flags failed)"
  exit 77
fi
exec unshare $unshare_flags sh -c '
  set_up() {
    ip link set lo up || return 1
    # A dummy link when the kernel has them, else one end of a pair of virtual links.
    if ! ip link add tb0 type dummy 2>/dev/null; then
      ip link add tb0 type veth peer name tb1 && ip link set tb1 up || return 1
    fi
    ip addr add 198.51.100.1/24 dev tb0 && ip link set tb0 up && ip route add default dev tb0 || return 1
    sysctl -qw net.ipv6.conf.all.disable_ipv6=1 2>/dev/null
    return 0
  }
  if ! set_up; then
    echo "SKIP: the network namespace could not be given a link (ip failed)"
    exit 77
  fi
  TABLEBEE_IN_NETNS=1 exec "$@"
' in_netns "$@"
