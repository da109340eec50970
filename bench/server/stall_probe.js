'use strict';
// A pair of Socket.IO v2 clients in a process of their own, timing their messages through the
// server (one every 20 ms) while bench_hive_relay's stall scenario runs: the longest delay one
// of them sees is the server's stall alone, without the load generator's own work (its
// receivers read the large message on the thread that times its pair).
//
//   node stall_probe.js <http base URL> <app key> <secret> <room> <seconds>
// Prints {"n":…,"p50":…,"worst":…} in milliseconds.
const crypto = require('crypto'); const http = require('http'); const path = require('path');
const io = require(path.join(__dirname, '..', '..', 'tests', 'sio-client', 'node_modules', 'socket.io-client'));
const [base, appKey, secret, room, seconds] = process.argv.slice(2);
function getJson(url) { return new Promise((res, rej) => http.get(url, (r) => { let b=''; r.on('data', c => b += c); r.on('end', () => res(JSON.parse(b))); }).on('error', rej)); }
function st(d){const p=n=>String(n).padStart(2,'0');return `${d.getUTCFullYear()}-${p(d.getUTCMonth()+1)}-${p(d.getUTCDate())}T${p(d.getUTCHours())}:${p(d.getUTCMinutes())}:${p(d.getUTCSeconds())}.0Z`;}
async function joined() {
  const s = io(base, { path: '/hive/socket.io', transports: ['websocket'], forceNew: true, reconnection: false });
  s.got = []; s.on('message', t => { try { s.got.push(JSON.parse(t)); } catch (e) {} });
  await new Promise(r => s.on('connect', r));
  const start = st(new Date()); const cred = crypto.createHmac('sha1', secret).update(`${room}_24_${start}`).digest('base64');
  const c = await getJson(`${base}/api/${appKey}/${room}/${start}/24?cred=${encodeURIComponent(cred)}&room_size=small`);
  s.emit('message', JSON.stringify({ type: 'joinRoom', key: appKey, rid: c.room_key, uid: c.displayName, roomCred: c.roomCred, userCred: c.userCred, start: c.start, len: c.len, timeStamp: c.timeStamp, cid: c.cid, apiOwner: c.apiOwner, autoIntroduce: true, isPrivileged: c.isPrivileged }));
  await new Promise(r => { const p = () => s.got.find(m => m.type === 'inRoom') ? r() : setTimeout(p, 5); p(); });
  return s;
}
(async () => {
  const a = await joined(), b = await joined();
  let worst = 0; const lat = [];
  b.on('message', t => { try { const m = JSON.parse(t); if (m.type === 'probe') { const d = Date.now() - m.at; lat.push(d); worst = Math.max(worst, d); } } catch (e) {} });
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) { a.emit('message', JSON.stringify({ type: 'probe', at: Date.now() })); await new Promise(r => setTimeout(r, 20)); }
  await new Promise(r => setTimeout(r, 500));
  lat.sort((x, y) => x - y);
  console.log(JSON.stringify({ n: lat.length, p50: lat[lat.length >> 1], worst }));
  process.exit(0);
})();
