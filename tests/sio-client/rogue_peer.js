// A hostile member of a restaurant's room, made with the standard Socket.IO v2 client and,
// where it holds the pass phrase, crypto-js: it does one thing a rogue peer or an anonymous
// connection might do, then prints one JSON line and exits 0 once it has done it.
//
//   node rogue_peer.js <http base URL> <app key> <secret> <room> <pass phrase> <case>
//
// Cases:
//   redirect       server-only "redirect close", five times
//   bye            a "bye" naming each device it has heard of, with a forged sender
//   inRoom         an "inRoom" that hands the devices a chosen id
//   anonymous      a 10 MiB message from a connection that joined no room
//   flood          20,000 small messages as fast as they go
//   deepAnswer     an enciphered full-sync answer with a 10,000-deep array in a dish
//   unasked        an enciphered full-sync answer nobody asked for (a category, a dish, staff)
//   largeBurst     ten enciphered 2.8 MB messages in a row (bodies that name nothing stored)
'use strict';
const crypto = require('crypto');
const http = require('http');
const path = require('path');
const io = require('socket.io-client');
const CryptoJS = require(path.join(__dirname, '..', 'interop', 'node_modules', 'crypto-js'));

const [base, appKey, secret, room, passPhrase, which] = process.argv.slice(2);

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

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const withTimeout = (promise, ms, what) =>
  Promise.race([promise, new Promise((_, reject) => setTimeout(() => reject(new Error(`timeout: ${what}`)), ms))]);

function connect() {
  const socket = io(base, { path: '/hive/socket.io', transports: ['websocket'], forceNew: true, reconnection: false });
  socket.received = [];
  socket.closed = false;
  socket.on('message', (text) => {
    try { socket.received.push(JSON.parse(text)); } catch (e) { /* not ours to judge */ }
  });
  socket.on('disconnect', (reason) => { socket.closed = true; socket.closeReason = reason; });
  const ready = withTimeout(new Promise((resolve, reject) => {
    socket.on('connect', () => {
      // Counted from the start, so that the pong to a given ping is known (see drained).
      socket.pings = 0;
      socket.pongs = 0;
      socket.io.engine.on('packetCreate', (packet) => { if (packet.type === 'ping') socket.pings += 1; });
      socket.io.engine.on('pong', () => { socket.pongs += 1; });
      resolve();
    });
    socket.on('connect_error', reject);
  }), 10000, 'connect');
  return { socket, ready };
}

async function join(socket) {
  const start = startTime(new Date());
  const cred = crypto.createHmac('sha1', secret).update(`${room}_24_${start}`).digest('base64');
  const config = await getJson(`${base}/api/${appKey}/${room}/${start}/24?cred=${encodeURIComponent(cred)}&room_size=small`);
  socket.emit('message', JSON.stringify({
    type: 'joinRoom', key: appKey, rid: config.room_key, uid: config.displayName, roomCred: config.roomCred,
    userCred: config.userCred, start: config.start, len: config.len, timeStamp: config.timeStamp, cid: config.cid,
    apiOwner: config.apiOwner, autoIntroduce: true, isPrivileged: config.isPrivileged,
  }));
  const inRoom = await withTimeout(new Promise((resolve) => {
    const poll = () => {
      const m = socket.received.find((x) => x.type === 'inRoom');
      if (m) resolve(m); else setTimeout(poll, 10);
    };
    poll();
  }), 5000, 'inRoom');
  return inRoom.sid;
}

const send = (socket, message) => socket.emit('message', JSON.stringify(message));
const publicText = (socket, sid, data) => send(socket, { type: 'public', mid: sid, rid: null, data });
const sealed = (envelope) => CryptoJS.AES.encrypt(typeof envelope === 'string' ? envelope : JSON.stringify(envelope), passPhrase).toString();

// The ids of the devices this peer has heard from: asked for their data, each answers the
// room, and the server names the sender of each answer.
async function devicesHeard(socket, ownSid) {
  publicText(socket, ownSid, sealed({ title: 'requestSync', body: '', userInfo: { role: 'admin' } }));
  await sleep(3000);
  return [...new Set(socket.received.map((m) => m.mid).filter((mid) => typeof mid === 'string' && mid !== ownSid))];
}

// Until the server has read everything emitted. Leaving the socket's buffers is not enough:
// a server slow to read (sanitizers, a loaded machine) leaves the rest in this machine's TCP
// buffers, and once this process is gone the next thing the server writes to it is answered
// with a reset that throws that rest away. The server answers pings in order, after what was
// sent before them.
async function drained(socket) {
  const engine = socket.io.engine;
  const until = (done) => new Promise((resolve) => {
    const poll = () => (socket.closed || done() ? resolve() : setTimeout(poll, 20));
    poll();
  });
  await withTimeout((async () => {
    await until(() => engine.writeBuffer.length === 0);
    engine.ping();
    const answered = socket.pings;
    await until(() => socket.pongs >= answered);
  })(), 120000, 'drain');
}

async function main() {
  // crypto-js takes seconds for a burst: sealed before connecting, so that this client's
  // own heartbeat is not held up by it.
  const burst = which === 'largeBurst'
    ? Array.from({ length: 10 }, () => sealed({ title: 'billAlreadyPaid', body: `9${'0'.repeat(2000 * 1000)}`, userInfo: { pad: 'p'.repeat(80 * 1000) } }))
    : [];
  const { socket, ready } = connect();
  await ready;
  // A server built with sanitizers takes seconds per large message, and reads this client's
  // pings only after them: patient, so that what is judged is the devices, not this client.
  socket.io.engine.pingTimeout = 120000;
  const report = { ok: true, case: which };

  if (which === 'anonymous') {
    socket.emit('message', JSON.stringify({ type: 'public', data: 'A'.repeat(10 << 20) }));
    await withTimeout(new Promise((resolve) => { const poll = () => (socket.closed ? resolve() : setTimeout(poll, 20)); poll(); }), 15000, 'close');
    report.closedByServer = true;
    console.log(JSON.stringify(report));
    process.exit(0);
  }

  const sid = await join(socket);
  switch (which) {
  case 'redirect':
    for (let i = 0; i < 5; ++i) {
      send(socket, { type: 'redirect', action: 'close', mid: sid, rid: null });
      await sleep(200);
    }
    break;
  case 'bye': {
    const devices = await devicesHeard(socket, sid);
    report.devices = devices.length;
    for (const id of devices) {
      send(socket, { type: 'bye', publisherId: id, mid: id, rid: null });
      send(socket, { type: 'bye', publisherId: id, mid: id, rid: null, target: devices.find((d) => d !== id) || id });
    }
    break;
  }
  case 'inRoom':
    for (let i = 0; i < 3; ++i) {
      send(socket, { type: 'inRoom', sid: 'chosen-by-rogue', rid: 'elsewhere', mid: sid });
      await sleep(100);
    }
    break;
  case 'flood': {
    const started = Date.now();
    let n = 0;
    while (n < 20000 && Date.now() - started < 10000 && !socket.closed) {
      publicText(socket, sid, 'x');
      if (++n % 500 === 0) await sleep(1);
    }
    report.sent = n;
    break;
  }
  case 'deepAnswer': {
    const deep = '['.repeat(10000) + ']'.repeat(10000);
    publicText(socket, sid, sealed(`{"title":"syncDish_DishType_Staff","body":"","userInfo":{"dishes":[{"name":"Deep","category":"Main","price":1,"unit":"u","extra":${deep}}]}}`));
    break;
  }
  case 'unasked':
    publicText(socket, sid, sealed({
      title: 'syncDish_DishType_Staff', body: '',
      userInfo: {
        dishes: [{ name: 'Rogue dish', category: 'Main', price: 1, unit: 'plate' }],
        categories: ['Rogue'],
        staff: [{ name: 'Rogue', code: 'R01' }],
        bills: [],
      },
    }));
    break;
  case 'largeBurst':
    for (const text of burst)
      publicText(socket, sid, text);
    break;
  default:
    throw new Error(`unknown case ${which}`);
  }
  // Let the server relay it all before going.
  const sentAt = Date.now();
  await drained(socket);
  report.drainMs = Date.now() - sentAt;
  await sleep(1500);
  report.closedByServer = socket.closed;
  if (socket.closed) report.closeReason = socket.closeReason;
  socket.close();
  console.log(JSON.stringify(report));
  process.exit(0);
}

main().catch((e) => {
  console.log(JSON.stringify({ ok: false, error: String(e) }));
  process.exit(1);
});
