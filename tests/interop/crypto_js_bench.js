// Measures crypto-js's pass-phrase AES on texts of the given sizes, for bench/cipher.
//
//   node crypto_js_bench.js BUDGET_MS MAX_RUNS SIZE...
//
// Prints one JSON line per size: {"bytes", "encryptMBps", "decryptMBps", "encryptRuns",
// "decryptRuns"}, with MB = 10^6 bytes of plain text. Each measurement runs at least once and
// then stops at MAX_RUNS runs or BUDGET_MS milliseconds, whichever comes first.
'use strict';

const CryptoJS = require('crypto-js');

// The same ASCII text bench/cipher builds: order records with a Base64 photo, cut to size.
const RECORD = '{"id":1234,"dish":"Pho bo","qty":2,"photo":"iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAf'
  + 'FcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="},';
const PASS_PHRASE = 'bench-pass-phrase';

function sampleText(bytes) {
  return RECORD.repeat(Math.ceil(bytes / RECORD.length)).slice(0, bytes);
}

function measure(budgetMs, maxRuns, work) {
  let runs = 0;
  const start = process.hrtime.bigint();
  let elapsedMs = 0;
  do {
    work();
    runs += 1;
    elapsedMs = Number(process.hrtime.bigint() - start) / 1e6;
  } while (runs < maxRuns && elapsedMs < budgetMs);
  return { runs, seconds: elapsedMs / 1000 };
}

const [budgetMs, maxRuns, ...sizes] = process.argv.slice(2).map(Number);
if (!(budgetMs > 0) || !(maxRuns > 0) || sizes.length === 0) {
  console.error('usage: node crypto_js_bench.js BUDGET_MS MAX_RUNS SIZE...');
  process.exit(2);
}

// Let the JIT settle before anything is timed.
for (let i = 0; i < 20; i += 1) {
  CryptoJS.AES.decrypt(CryptoJS.AES.encrypt(sampleText(10240), PASS_PHRASE).toString(), PASS_PHRASE)
    .toString(CryptoJS.enc.Utf8);
}

for (const bytes of sizes) {
  const text = sampleText(bytes);
  let cipherText = '';
  const enc = measure(budgetMs, maxRuns, () => {
    cipherText = CryptoJS.AES.encrypt(text, PASS_PHRASE).toString();
  });
  let plain = '';
  const dec = measure(budgetMs, maxRuns, () => {
    plain = CryptoJS.AES.decrypt(cipherText, PASS_PHRASE).toString(CryptoJS.enc.Utf8);
  });
  if (plain !== text) {
    console.error(`round trip of ${bytes} bytes failed`);
    process.exit(1);
  }
  console.log(JSON.stringify({
    bytes,
    encryptMBps: (bytes * enc.runs) / enc.seconds / 1e6,
    decryptMBps: (bytes * dec.runs) / dec.seconds / 1e6,
    encryptRuns: enc.runs,
    decryptRuns: dec.runs,
  }));
}
