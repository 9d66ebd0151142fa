'use strict';
// Runs render jobs one after another on a worker thread (render-worker.js).
// A worker that dies, or that takes longer than the time limit over one job,
// is thrown away: that job fails and the next one gets a fresh worker.
const path = require('node:path');
const { Worker } = require('node:worker_threads');

// The renderer's memory only grows: a large label leaves it holding its peak.
// Past this resident size a fresh worker takes over, giving the memory back.
const RECYCLE_RSS_BYTES = 512 * 1024 * 1024;

// A render that gave no picture, with the HTTP status the service answers.
class RenderError extends Error {
    constructor(status, message) {
        super(message);
        this.status = status;
    }
}

class Renderer {
    constructor(timeLimitMs) {
        this.timeLimitMs = timeLimitMs;
        this.queue = [];
        this.worker = null;
        this.workerReady = false;
        this.current = null;
        this.timer = null;
    }

    // Resolves once a worker has loaded the renderer; rejects when it cannot.
    start() {
        return new Promise((resolve, reject) => {
            this.onStarted = { resolve, reject };
            this.spawn();
        });
    }

    // Renders label `index` of `zpl` and resolves to the PNG bytes; rejects
    // with a RenderError. `cancelled()` is asked before the job starts, so a
    // request whose client went away is not rendered.
    render(job, cancelled) {
        return new Promise((resolve, reject) => {
            this.queue.push({ job, cancelled, resolve, reject });
            this.pump();
        });
    }

    stop() {
        this.queue = [];
        if (this.worker)
            this.worker.terminate();
        this.worker = null;
    }

    spawn() {
        const worker = new Worker(path.join(__dirname, 'render-worker.js'));
        this.worker = worker;
        this.workerReady = false;
        let failure = null;
        worker.on('message', (message) => {
            if (worker !== this.worker)
                return;
            if (message.ready) {
                this.workerReady = true;
                this.settleStart(null);
                this.pump();
            } else {
                this.finish(message.png ? null : new RenderError(422, `cannot render the ZPL: ${message.error}`), message.png);
            }
        });
        worker.on('error', (error) => { failure = error; });
        worker.on('exit', (code) => {
            if (worker !== this.worker)
                return;
            const reason = `the renderer stopped (${failure ? failure.message : `exit code ${code}`})`;
            const wasReady = this.workerReady;
            this.worker = null;
            this.workerReady = false;
            if (!wasReady) {
                // It could not even load: do not loop on starting it again.
                this.settleStart(new Error(reason));
                for (const entry of this.queue.splice(0))
                    entry.reject(new RenderError(500, reason));
            }
            this.finish(new RenderError(500, reason));
        });
    }

    replaceWorker() {
        const worker = this.worker;
        this.worker = null;
        this.workerReady = false;
        worker.terminate();
        this.spawn();
    }

    settleStart(error) {
        if (!this.onStarted)
            return;
        if (error)
            this.onStarted.reject(error);
        else
            this.onStarted.resolve();
        this.onStarted = null;
    }

    // Starts the next waiting job when the worker is free.
    pump() {
        if (this.current)
            return;
        while (this.queue.length && this.queue[0].cancelled())
            this.queue.shift();
        if (!this.queue.length)
            return;
        if (!this.worker) {
            this.spawn();
            return;
        }
        if (!this.workerReady)
            return;
        this.current = this.queue.shift();
        this.timer = setTimeout(() => {
            this.replaceWorker();
            this.finish(new RenderError(503, `rendering took longer than ${this.timeLimitMs / 1000} s and was stopped`));
        }, this.timeLimitMs);
        this.worker.postMessage(this.current.job);
    }

    finish(error, png) {
        const entry = this.current;
        if (!entry)
            return;
        clearTimeout(this.timer);
        this.current = null;
        if (error)
            entry.reject(error);
        else
            entry.resolve(Buffer.from(png.buffer, png.byteOffset, png.byteLength));
        if (this.worker && process.memoryUsage.rss() > RECYCLE_RSS_BYTES)
            this.replaceWorker();
        this.pump();
    }
}

module.exports = { Renderer, RenderError };
