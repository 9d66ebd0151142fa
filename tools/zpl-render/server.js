'use strict';
// The local ZPL rendering service of the label preview. It serves the
// rendering API the preview speaks,
//   POST /v1/printers/{8dpmm|12dpmm|24dpmm}/labels/{W}x{H}/{index}/
// with the ZPL as the body (W and H in inches), and answers with a PNG of the
// label, rendered on this machine by zpl-renderer-js. It listens on 127.0.0.1
// only and opens no connection itself.
//
//   node server.js [--port PORT] [--time-limit SECONDS]
//
// It ends when its standard input reaches end of file (the program that
// started it keeps a pipe open, so the service goes when that program goes),
// and on SIGTERM or SIGINT.
const http = require('node:http');
const { Renderer, RenderError } = require('./renderer');

const HOST = '127.0.0.1';
const DENSITIES = new Map([['8dpmm', 8], ['12dpmm', 12], ['24dpmm', 24]]);
const MAX_INCHES = 15;
const MAX_BODY_BYTES = 1024 * 1024;
const DISCARD_MS = 5000;
const MM_PER_INCH = 25.4;
const LABEL_PATH = /^\/v1\/printers\/([^/]+)\/labels\/([^/]+)x([^/]+)\/([^/]+)\/?$/;
const DECIMAL = /^(\d+(\.\d*)?|\.\d+)$/;

function usage(message) {
    process.stderr.write(`${message}\nusage: node server.js [--port PORT] [--time-limit SECONDS]\n`);
    process.exit(2);
}

function parseArguments(args) {
    const options = { port: 9180, timeLimitSeconds: 30 };
    for (let i = 0; i < args.length; i += 2) {
        const value = args[i + 1];
        if (args[i] === '--port' && /^\d+$/.test(value || '') && Number(value) <= 65535)
            options.port = Number(value);
        else if (args[i] === '--time-limit' && DECIMAL.test(value || '') && Number(value) > 0)
            options.timeLimitSeconds = Number(value);
        else
            usage(`bad argument: ${args[i]} ${value === undefined ? '' : value}`);
    }
    return options;
}

// A label of `inches` at `dpmm` dots per millimetre is this many dots long.
function dots(inches, dpmm) {
    return Math.max(1, Math.round(inches * MM_PER_INCH * dpmm));
}

function parseInches(text) {
    if (!DECIMAL.test(text))
        return NaN;
    const inches = Number(text);
    return inches > 0 && inches <= MAX_INCHES ? inches : NaN;
}

// The render job a request asks for, or the refusal it is answered with:
// [status, text, extra headers].
function jobOf(req) {
    const match = LABEL_PATH.exec(req.url.split('?')[0]);
    if (!match)
        return { refusal: [404, 'not found: the service renders POST /v1/printers/{density}/labels/{W}x{H}/{index}/'] };
    if (req.method !== 'POST')
        return { refusal: [405, `method ${req.method} not allowed: use POST`, { Allow: 'POST' }] };
    const [, density, widthText, heightText, indexText] = match;
    const dpmm = DENSITIES.get(density);
    if (!dpmm)
        return { refusal: [400, `unknown density "${density}": use 8dpmm, 12dpmm or 24dpmm`] };
    const width = parseInches(widthText);
    const height = parseInches(heightText);
    if (Number.isNaN(width) || Number.isNaN(height))
        return { refusal: [400, `label size "${widthText}x${heightText}" refused: width and height are inches above 0 and at most ${MAX_INCHES}`] };
    if (!/^\d+$/.test(indexText))
        return { refusal: [400, `label index "${indexText}" is not a whole number`] };
    return { width: dots(width, dpmm), height: dots(height, dpmm), dpmm, index: Number(indexText) };
}

function answer(res, status, text, headers = {}) {
    const body = Buffer.from(`${text}\n`, 'utf8');
    res.writeHead(status, { ...headers, 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': body.length });
    res.end(body);
}

// Answers without reading the body, or the rest of it. The client may still
// be sending: a connection closed under it would lose the answer, so what it
// sends is thrown away until the request ends, for a few seconds at most.
function refuse(req, res, status, text, headers) {
    req.removeAllListeners('data');
    req.removeAllListeners('end');
    answer(res, status, text, headers);
    if (req.complete)
        return;
    const cutOff = setTimeout(() => req.socket.destroy(), DISCARD_MS);
    req.on('close', () => clearTimeout(cutOff));
    req.resume();
}

// The size of a PNG from its header, or null when `png` is not one.
function pngSize(png) {
    const signature = '89504e470d0a1a0a';
    if (png.length < 24 || png.subarray(0, 8).toString('hex') !== signature)
        return null;
    return { width: png.readUInt32BE(16), height: png.readUInt32BE(20) };
}

async function render(renderer, job, zpl, res) {
    // The renderer rounds millimetres times dots per millimetre up to whole
    // dots; half a dot less than the wanted size lands exactly on it.
    const request = {
        zpl,
        widthMm: (job.width - 0.5) / job.dpmm,
        heightMm: (job.height - 0.5) / job.dpmm,
        dpmm: job.dpmm,
        index: job.index,
    };
    let clientGone = false;
    res.on('close', () => { clientGone = true; });
    try {
        const png = await renderer.render(request, () => clientGone);
        const size = pngSize(png);
        if (!size || size.width !== job.width || size.height !== job.height) {
            const got = size ? `${size.width}x${size.height}` : 'no PNG';
            answer(res, 500, `the renderer gave ${got} instead of a ${job.width}x${job.height} PNG`);
            return;
        }
        res.writeHead(200, { 'Content-Type': 'image/png', 'Content-Length': png.length });
        res.end(png);
    } catch (error) {
        if (error instanceof RenderError)
            answer(res, error.status, error.message);
        else
            answer(res, 500, String(error));
    }
}

function handle(renderer, req, res) {
    const job = jobOf(req);
    if (job.refusal) {
        refuse(req, res, ...job.refusal);
        return;
    }
    const tooLarge = [413, `body larger than ${MAX_BODY_BYTES} bytes`];
    if (Number(req.headers['content-length']) > MAX_BODY_BYTES) {
        refuse(req, res, ...tooLarge);
        return;
    }
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
        size += chunk.length;
        if (size > MAX_BODY_BYTES) {
            refuse(req, res, ...tooLarge);
            return;
        }
        chunks.push(chunk);
    });
    req.on('end', () => render(renderer, job, Buffer.concat(chunks).toString('utf8'), res));
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const renderer = new Renderer(options.timeLimitSeconds * 1000);
    const server = http.createServer((req, res) => handle(renderer, req, res));

    const shutdown = () => {
        renderer.stop();
        server.close();
        process.exit(0);
    };
    process.stdin.on('end', shutdown);
    process.stdin.on('error', shutdown);
    process.stdin.resume();
    process.on('SIGTERM', shutdown);
    process.on('SIGINT', shutdown);

    try {
        await renderer.start();
    } catch (error) {
        process.stderr.write(`cannot load the renderer: ${error.message}\n`);
        process.exit(1);
    }
    server.on('error', (error) => {
        process.stderr.write(`cannot listen on ${HOST}:${options.port}: ${error.message}\n`);
        process.exit(1);
    });
    server.listen(options.port, HOST, () => {
        process.stdout.write(`listening on ${HOST}:${server.address().port}\n`);
    });
}

main();
