#!/bin/sh
# Runs a command in a network namespace of its own, whose only way out is a link with a
# documentation address (198.51.100.1/24) that leads nowhere: the peer links find a
# non-loopback address to gather, and no packet leaves the machine.
# Exits 77 (ctest's "skipped") when no namespace can be made here.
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
  set -e
  ip link set lo up
  # A dummy link when the kernel has them, else one end of a pair of virtual links.
  if ip link add tb0 type dummy 2>/dev/null; then
    link=tb0
  else
    ip link add tb0 type veth peer name tb1
    ip link set tb1 up
    link=tb0
  fi
  ip addr add 198.51.100.1/24 dev $link
  ip link set $link up
  ip route add default dev $link
  sysctl -qw net.ipv6.conf.all.disable_ipv6=1 2>/dev/null || true
  exec "$@"
' in_netns "$@"
