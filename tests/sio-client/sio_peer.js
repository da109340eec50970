// Drives hive-server with the standard Socket.IO v2 client: three peers join one room,
// then relay, targeted delivery and "bye" are checked. Prints one JSON line with the
// outcome; exits 0 when every check passed.
//
//   node sio_peer.js <http base URL> <app key> <secret> <polling|websocket>
//   node sio_peer.js <http base URL> <app key> <secret> frames <bytes>
//
// Several base URLs, comma-separated (instances sharing rooms): the peers take them in turn,
// each asking its own instance for the room configuration.
// The "frames" form has one peer relay a message of about <bytes> to another and reports
// in how many websocket frames the receiving client got it ("frames"), its size ("size").
'use strict';
const crypto = require('crypto');
const http = require('http');
const io = require('socket.io-client');

const [baseList, appKey, secret, mode, bytesArg] = process.argv.slice(2);
const bases = baseList.split(',');
let connections = 0;

// The frames of each data message as the client's websocket library counts them (its limit
// on them is what a message cut into small frames runs into).
const framesPerMessage = [];
if (mode === 'frames') {
  const Receiver = require('ws/lib/receiver');
  const dataMessage = Receiver.prototype.dataMessage;
  Receiver.prototype.dataMessage = function () {
    if (this._fin) framesPerMessage.push(this._numFragments);
    return dataMessage.call(this);
  };
}
const path = '/hive/socket.io';
const checks = [];
const check = (name, ok, detail) => checks.push({ name, ok: !!ok, detail });

function startTime(d) {
  const p = (n) => String(n).padStart(2, '0');
  return `${d.getUTCFullYear()}-${p(d.getUTCMonth() + 1)}-${p(d.getUTCDate())}T${p(d.getUTCHours())}:${p(d.getUTCMinutes())}:${p(d.getUTCSeconds())}.0Z`;
}

function getJson(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (res) => {
      let body = '';
      res.on('data', (c) => (body += c));
      res.on('end', () => (res.statusCode === 200 ? resolve(JSON.parse(body)) : reject(new Error(`status ${res.statusCode}`))));
    }).on('error', reject);
  });
}

async function roomConfig(room, base) {
  const start = startTime(new Date());
  const cred = crypto.createHmac('sha1', secret).update(`${room}_24_${start}`).digest('base64');
  return getJson(`${base}/api/${appKey}/${room}/${start}/24?cred=${encodeURIComponent(cred)}&room_size=small`);
}

function withTimeout(promise, ms, what) {
  return Promise.race([promise, new Promise((_, reject) => setTimeout(() => reject(new Error(`timeout: ${what}`)), ms))]);
}

function connect() {
  const base = bases[connections++ % bases.length];
  const socket = io(base, {
    path,
    transports: mode === 'websocket' || mode === 'frames' ? ['websocket'] : ['polling', 'websocket'],
    forceNew: true,
    reconnection: false,
  });
  socket.base = base;
  socket.received = [];
  socket.on('message', (text) => socket.received.push(JSON.parse(text)));
  const connected = new Promise((resolve, reject) => {
    socket.on('connect', resolve);
    socket.on('connect_error', reject);
  });
  const upgraded = mode === 'websocket'
    ? connected
    : connected.then(() => new Promise((resolve) => {
        if (socket.io.engine.transport.name === 'websocket') resolve();
        else socket.io.engine.once('upgrade', resolve);
      }));
  return { socket, ready: withTimeout(upgraded, 10000, 'connect') };
}

function waitFor(socket, predicate, what) {
  return withTimeout(new Promise((resolve) => {
    const poll = () => {
      const found = socket.received.find(predicate);
      if (found) resolve(found);
      else setTimeout(poll, 10);
    };
    poll();
  }), 5000, what);
}

async function join(peer, config) {
  peer.socket.emit('message', JSON.stringify({
    type: 'joinRoom', key: appKey, rid: config.room_key, uid: config.displayName, roomCred: config.roomCred,
    userCred: config.userCred, start: config.start, len: config.len, timeStamp: config.timeStamp, cid: config.cid,
    apiOwner: config.apiOwner, autoIntroduce: true, isPrivileged: config.isPrivileged,
  }));
  const inRoom = await waitFor(peer.socket, (m) => m.type === 'inRoom', 'inRoom');
  peer.sid = inRoom.sid;
  return inRoom;
}

async function relayFrames() {
  const room = 'Kv382_192.0.2.8';
  const peers = [connect(), connect()];
  await Promise.all(peers.map((p) => p.ready));
  const [a, b] = peers;
  for (const p of peers) await join(p, await roomConfig(room, p.socket.base));
  const data = 'F'.repeat(Number(bytesArg));
  const before = framesPerMessage.length;
  a.socket.emit('message', JSON.stringify({ type: 'public', mid: null, rid: null, data }));
  const got = await withTimeout(new Promise((resolve) => {
    const poll = () => {
      const found = b.socket.received.find((m) => m.type === 'public');
      if (found) resolve(found);
      else setTimeout(poll, 10);
    };
    poll();
  }), 60000, 'large public at b');
  // The last data message counted is the relayed one (a pong may follow: counted apart).
  const frames = Math.max(...framesPerMessage.slice(before));
  check('whole', got.data.length === data.length, got.data.length);
  a.socket.close();
  b.socket.close();
  const ok = checks.every((x) => x.ok);
  console.log(JSON.stringify({ ok, frames, size: got.data.length, checks }));
  process.exit(ok ? 0 : 1);
}

(async () => {
  if (mode === 'frames') return relayFrames();
  const room = 'Kv382_192.0.2.7';
  const peers = [connect(), connect(), connect()];
  await Promise.all(peers.map((p) => p.ready));
  check('transport', peers.every((p) => p.socket.io.engine.transport.name === 'websocket'),
    peers.map((p) => p.socket.io.engine.transport.name));

  // Each peer asks the room API for itself, as devices do.
  const [a, b, c] = peers;
  for (const p of peers) {
    const inRoom = await join(p, await roomConfig(room, p.socket.base));
    check('inRoom members', typeof inRoom.sid === 'string' && typeof inRoom.rid === 'string'
      && typeof inRoom.tieBreaker === 'number' && Array.isArray(inRoom.pc_config.iceServers), inRoom);
  }
  check('one room', new Set(peers.map((p) => p.socket.received[0].rid)).size === 1);

  // Unaddressed: to every other member, with the sender's id whatever it claimed.
  a.socket.emit('message', JSON.stringify({ type: 'public', mid: 'forged', rid: null, data: 'hello' }));
  const atB = await waitFor(b.socket, (m) => m.type === 'public', 'public at b');
  const atC = await waitFor(c.socket, (m) => m.type === 'public', 'public at c');
  check('relay', atB.data === 'hello' && atC.data === 'hello' && atB.mid === a.sid && atC.mid === a.sid, [atB, atC]);

  // Addressed: only the target hears it.
  b.socket.emit('message', JSON.stringify({ type: 'private', mid: b.sid, rid: null, target: c.sid, data: 'for c' }));
  const atTarget = await waitFor(c.socket, (m) => m.type === 'private', 'private at c');
  await new Promise((r) => setTimeout(r, 300));
  check('targeted', atTarget.data === 'for c' && atTarget.mid === b.sid
    && !a.socket.received.some((m) => m.type === 'private') && !b.socket.received.some((m) => m.type === 'private'));

  // The sender never hears its own message.
  check('no echo', !a.socket.received.some((m) => m.type === 'public'));

  // A peer that drops is reported to the others.
  c.socket.close();
  const byeA = await waitFor(a.socket, (m) => m.type === 'bye', 'bye at a');
  const byeB = await waitFor(b.socket, (m) => m.type === 'bye', 'bye at b');
  check('bye', byeA.mid === c.sid && byeB.mid === c.sid, [byeA, byeB]);

  a.socket.close();
  b.socket.close();
  const ok = checks.every((x) => x.ok);
  console.log(JSON.stringify({ ok, checks }));
  process.exit(ok ? 0 : 1);
})().catch((e) => {
  console.log(JSON.stringify({ ok: false, error: String(e), checks }));
  process.exit(1);
});
