'use strict';
// The renderer's thread: takes one job at a time from the service and answers
// with the PNG of the requested label or the renderer's error text. It runs
// apart from the service so that a renderer that crashes or never returns can
// be thrown away without ending the service.
const { parentPort } = require('node:worker_threads');

// The renderer looks for Web Crypto on the global object, where Node.js 18
// (Debian 12) does not put it.
globalThis.crypto ??= require('node:crypto').webcrypto;
const { ready } = require('zpl-renderer-js');

ready.then(({ api }) => {
    parentPort.on('message', async ({ zpl, widthMm, heightMm, dpmm, index }) => {
        try {
            const labels = await api.zplToBase64MultipleAsync(zpl, widthMm, heightMm, dpmm);
            if (index < labels.length)
                parentPort.postMessage({ png: Buffer.from(labels[index], 'base64') });
            else
                parentPort.postMessage({ error: `the ZPL holds ${labels.length} label(s), none at index ${index}` });
        } catch (e) {
            parentPort.postMessage({ error: String((e && e.message) || e) });
        }
    });
    parentPort.postMessage({ ready: true });
});
