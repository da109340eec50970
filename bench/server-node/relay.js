// The baseline of the relay benchmark: a room relay on a stock Socket.IO 4 server that
// also speaks to Engine.IO 3 clients, doing what hive-server does per message.
//
//   node relay.js
//
// Listens on 127.0.0.1 at a free port and prints {"port": N} as its first line. "joinRoom"
// (any credentials) is answered by "inRoom"; a message is parsed, stamped with the sender's
// "mid" and "rid" and sent on as text to its "target" or every other member; "bye" when a
// member leaves or drops.
'use strict';

const http = require('http');
const { Server } = require('socket.io');

const server = http.createServer();
const sio = new Server(server, {
  path: '/hive/socket.io',
  allowEIO3: true,
  transports: ['websocket', 'polling'],
  pingInterval: 25000,
  pingTimeout: 20000,
  // The default of 1 MB drops the sender's connection on a larger message.
  maxHttpBufferSize: 128 * 1024 * 1024,
  perMessageDeflate: false,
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
      if (room) return;
      room = typeof m.rid === 'string' ? m.rid : 'room';
      socket.join(room);
      socket.emit('message', JSON.stringify({
        type: 'inRoom', sid: socket.id, rid: room, tieBreaker: Math.floor(Math.random() * 1e15),
        pc_config: { iceServers: [] },
      }));
      return;
    }
    if (m.type === 'leaveRoom') {
      bye();
      if (room) socket.leave(room);
      room = null;
      return;
    }
    if (!room) return;
    m.mid = socket.id;
    m.rid = room;
    const out = JSON.stringify(m);
    if (typeof m.target === 'string') {
      const peer = sio.sockets.sockets.get(m.target);
      if (peer && peer.rooms.has(room)) peer.emit('message', out);
    } else {
      socket.to(room).emit('message', out);
    }
  });
  socket.on('disconnect', bye);
});

server.listen(0, '127.0.0.1', () => {
  process.stdout.write(JSON.stringify({ port: server.address().port }) + '\n');
});
process.on('SIGTERM', () => process.exit(0));
process.on('SIGINT', () => process.exit(0));
