// A room relay on a stock Socket.IO v2 server, for the room client's interop tests.
//
//   node relay.js [websocket+polling|polling] [pingIntervalMs]
//
// Listens on 127.0.0.1 at a free port and prints {"port": N} as its first line. Speaks the
// room contract the client relies on: "joinRoom" answered by "inRoom", unaddressed messages
// to every other member, addressed ones to that peer only, the sender's "mid" set here, "bye"
// when a member leaves or drops.
'use strict';

const http = require('http');
const io = require('socket.io');

const transports = (process.argv[2] || 'websocket+polling') === 'polling' ? ['polling'] : ['websocket', 'polling'];
const pingInterval = Number(process.argv[3] || 25000);

const server = http.createServer();
const sio = io(server, {
  path: '/hive/socket.io',
  transports,
  pingInterval,
  pingTimeout: 5000,
  // The default of 1 MB closes the sender's connection on a larger message without a word.
  maxHttpBufferSize: 64 * 1024 * 1024,
});

sio.on('connection', (socket) => {
  let room = null;
  const bye = () => {
    if (room) socket.to(room).emit('message', JSON.stringify({ type: 'bye', mid: socket.id, rid: room }));
  };
  socket.on('message', (text) => {
    let m;
    try {
      m = typeof text === 'string' ? JSON.parse(text) : text;
    } catch (e) {
      return;
    }
    if (!m || typeof m !== 'object') return;
    if (m.type === 'joinRoom') {
      room = typeof m.rid === 'string' ? m.rid : 'room';
      socket.join(room);
      socket.emit('message', JSON.stringify({
        type: 'inRoom', sid: socket.id, rid: room, tieBreaker: Math.random() * 1e6,
        pc_config: { iceServers: [] }, sdkType: socket.handshake.headers.hive_sdk_type || null,
      }));
      return;
    }
    if (!room) return;
    m.mid = socket.id;
    m.rid = room;
    const out = JSON.stringify(m);
    if (typeof m.target === 'string') {
      const peer = sio.sockets.connected[m.target];
      if (peer && peer.rooms[room]) peer.emit('message', out);
    } else {
      socket.to(room).emit('message', out);
    }
  });
  socket.on('leaveRoom', () => {
    bye();
    if (room) socket.leave(room);
    room = null;
  });
  socket.on('disconnect', bye);
});

server.listen(0, '127.0.0.1', () => {
  process.stdout.write(JSON.stringify({ port: server.address().port }) + '\n');
});
