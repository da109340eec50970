#!/usr/bin/env bash
# Makes a self-signed certificate for localhost and 127.0.0.1 in config/dev-tls/, for the
# development configuration (hive-server.dev.json). Devices trust it by naming the
# certificate file as their CA file. Never use it outside development.
set -euo pipefail
dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/dev-tls"
mkdir -p "$dir"
if [[ -f "$dir/localhost.crt" && -f "$dir/localhost.key" ]]; then
  echo "dev-tls: $dir/localhost.crt already exists"
  exit 0
fi
openssl req -x509 -newkey rsa:2048 -nodes -days 825 -sha256 \
  -subj "/CN=localhost" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1" \
  -addext "basicConstraints=critical,CA:TRUE" \
  -keyout "$dir/localhost.key" -out "$dir/localhost.crt" 2>/dev/null
chmod 600 "$dir/localhost.key"
echo "dev-tls: wrote $dir/localhost.crt and localhost.key"
