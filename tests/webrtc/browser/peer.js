// A browser peer of a hive-server room, driven by the query of its page's address:
//   api      the room API base ("http://127.0.0.1:PORT/api/")
//   key      the application key
//   room     the room name
//   start    the start time text that the credentials sign
//   cred     the credentials (Base64 HMAC-SHA1, as the devices compute them)
// It fetches the room configuration, connects with the Socket.IO v2 client, joins, enters with
// the weight 1 (so that every device is heavier and offers), answers the offer, trickles its
// candidates and reports each step as a console line "peer: ..." ("peer: channel open" at
// the end, "peer: error ..." on a failure).
'use strict';

(() => {
  const log = (text) => console.log('peer: ' + text);
  const params = new URLSearchParams(location.search);
  const weight = 1;
  let ownId = null;
  let roomId = null;
  let link = null;
  let remoteSet = false;
  const heldCandidates = [];

  const describe = (error) => (error && error.message) || String(error);

  async function roomConfig() {
    const url = params.get('api') + params.get('key') + '/' + params.get('room') + '/' + params.get('start')
      + '/24?cred=' + encodeURIComponent(params.get('cred')) + '&room_size=small';
    const reply = await fetch(url);
    if (!reply.ok)
      throw new Error('room API status ' + reply.status);
    return reply.json();
  }

  function announcement(type, target) {
    const m = { type, mid: ownId, rid: roomId };
    if (target)
      m.target = target;
    Object.assign(m, {
      weight, SMProtocolVersion: '0.1.0', receiveOnly: false, enableDataChannel: false, enableIceTrickle: true,
      enableIceRestart: false, agent: 'browser', version: '0.1.0', sessionType: 'stream', publisherId: ownId,
      userInfo: {
        settings: { audio: false, video: false, bandwidth: { audio: 50, video: 256, data: 0 } },
        mediaStatus: { audioMuted: true, videoMuted: true },
        userData: { role: 'browser' },
      },
    });
    return m;
  }

  function main() {
    let socket = null;
    const send = (m) => socket.emit('message', JSON.stringify(m));

    function addCandidate(candidate) {
      link.addIceCandidate(candidate).catch((e) => log('candidate not added: ' + describe(e)));
    }

    async function answer(m) {
      if (link) {
        log('error a second offer');
        return;
      }
      link = new RTCPeerConnection({ iceServers: [] });
      link.onicecandidate = (event) => {
        if (!event.candidate || !event.candidate.candidate)
          return;
        send({ type: 'candidate', mid: ownId, rid: roomId, target: m.mid, candidate: event.candidate.candidate,
               id: event.candidate.sdpMid, label: event.candidate.sdpMLineIndex });
      };
      link.oniceconnectionstatechange = () => log('ice ' + link.iceConnectionState);
      link.ondatachannel = (event) => {
        const channel = event.channel;
        log('channel ' + channel.label + ' arrived');
        channel.onopen = () => log('channel open ' + channel.label);
        channel.onclose = () => log('channel closed');
      };
      await link.setRemoteDescription({ type: 'offer', sdp: m.sdp });
      remoteSet = true;
      heldCandidates.splice(0).forEach(addCandidate);
      const local = await link.createAnswer();
      await link.setLocalDescription(local);
      send({ type: 'answer', mid: ownId, rid: roomId, target: m.mid, sdp: link.localDescription.sdp });
      log('answered ' + m.mid);
    }

    function onMessage(text) {
      let m;
      try {
        m = JSON.parse(text);
      } catch (e) {
        return;
      }
      if (m.target && m.target !== ownId)
        return;
      if (m.type === 'inRoom') {
        ownId = m.sid;
        roomId = m.rid;
        log('in room as ' + ownId);
        send(announcement('enter'));
      } else if (m.type === 'enter' && m.mid !== ownId) {
        send(announcement('welcome', m.mid));
      } else if (m.type === 'welcome' && m.mid !== ownId) {
        // Lighter than every device: welcome it back, and the device offers.
        send(announcement('welcome', m.mid));
      } else if (m.type === 'offer') {
        log('offer from ' + m.mid);
        answer(m).catch((e) => log('error answering: ' + describe(e)));
      } else if (m.type === 'candidate' && typeof m.candidate === 'string') {
        const candidate = { candidate: m.candidate, sdpMid: m.id, sdpMLineIndex: m.label };
        if (remoteSet)
          addCandidate(candidate);
        else
          heldCandidates.push(candidate);
      }
    }

    roomConfig().then((config) => {
      log('room configuration for ' + config.room_key);
      socket = io(params.get('api').replace(/\/api\/$/, ''), {
        path: config.ipSigserverPath || '/hive/socket.io',
        transports: ['websocket'],
        reconnection: false,
      });
      socket.on('message', onMessage);
      socket.on('connect_error', (e) => log('error connecting: ' + describe(e)));
      socket.on('error', (e) => log('error from the server: ' + JSON.stringify(e)));
      socket.on('connect', () => {
        log('connected');
        send({
          type: 'joinRoom', key: params.get('key'), rid: config.room_key, uid: config.displayName,
          roomCred: config.roomCred, userCred: config.userCred, start: config.start, len: config.len,
          timeStamp: config.timeStamp, cid: config.cid, apiOwner: config.apiOwner, autoIntroduce: true,
          isPrivileged: config.isPrivileged,
        });
      });
    }).catch((e) => log('error ' + describe(e)));
  }

  window.addEventListener('load', main);
})();
